#include "platform/io/Application.h"

#include "platform/core/Engine.h"

// The build defines ZAN_VERSION from the project's version (platform/io/module.cmake).

namespace engine {

std::string Application::Version() { return ZAN_VERSION; }

void Application::Quit() {
    if (Engine::Exists()) Engine::Current().Quit();
}

}  // namespace engine
