/*
 * Reports the build's version text and passes a quit request to the engine, if any.
 */
#include "platform/io/Application.h"

#include "platform/core/Engine.h"

#ifndef ZAN_VERSION
#define ZAN_VERSION "0.1.0"
#endif

namespace engine {

std::string Application::Version() { return ZAN_VERSION; }

void Application::Quit() {
    if (Engine::Exists()) Engine::Current().Quit();
}

}  // namespace engine
