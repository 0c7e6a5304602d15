#pragma once
#include <string>

namespace engine {

class Application {
public:
    // The game's version text, fixed at build time (the project's version in the top CMakeLists.txt).
    static std::string Version();
    // Asks the running engine to quit (OnApplicationQuit runs, then the loop
    // stops); does nothing when no engine exists.
    static void Quit();
};

}  // namespace engine
