#pragma once
#include <string>

namespace engine {

class Application {
public:
    // The game's version text, fixed at build time (the project's version in the top CMakeLists.txt).
    static std::string Version();
    // A developer's run (the --developer option): the debug keys, the debug
    // overlay and its options panel answer. Off in the build a player runs,
    // where those keys are the player's to bind. Off until set.
    static bool DeveloperRun();
    static void SetDeveloperRun(bool developer);
    // Asks the running engine to quit (OnApplicationQuit runs, then the loop
    // stops); does nothing when no engine exists.
    static void Quit();
};

}  // namespace engine
