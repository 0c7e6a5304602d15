#pragma once
#include <string>

namespace engine {

class Application {
public:
    // The game's version text, fixed at build time (ZAN_VERSION; "0.1.0" when not given).
    static std::string Version();
    // Asks the running engine to quit (OnApplicationQuit runs, then the loop
    // stops); does nothing when no engine exists.
    static void Quit();
};

}  // namespace engine
