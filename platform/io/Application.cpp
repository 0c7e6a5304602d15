#include "platform/io/Application.h"

#include "platform/core/Engine.h"

#ifndef ZAN_VERSION
#define ZAN_VERSION "0.1.0"
#endif

namespace engine {

namespace {
bool g_developerRun = false;
}  // namespace

std::string Application::Version() { return ZAN_VERSION; }

bool Application::DeveloperRun() { return g_developerRun; }
void Application::SetDeveloperRun(bool developer) { g_developerRun = developer; }

void Application::Quit() {
    if (Engine::Exists()) Engine::Current().Quit();
}

}  // namespace engine
