#pragma once
// Opening web addresses in the system's browser.
//
// Only http and https addresses are opened, and never through a shell: the
// address goes to the platform's URL handler as one argument. Anything else
// (other schemes, spaces, control characters, no host) is refused with a
// warning.
#include <functional>
#include <string>

namespace engine {

class Web {
public:
    static bool IsOpenableUrl(const std::string& url);
    // True when the address was handed to the browser.
    static bool OpenURL(const std::string& url);

    // Replaces what opens an accepted address (headless runs and tests log
    // it instead of starting a browser). An empty function restores the
    // platform's handler.
    using Opener = std::function<bool(const std::string& url)>;
    static void SetOpener(Opener opener);
};

}  // namespace engine
