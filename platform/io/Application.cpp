#include "platform/io/Application.h"

#include "platform/core/Engine.h"

// The build defines ZAN_VERSION from the project's version (platform/io/module.cmake).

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
