#pragma once
// BuildNumberContainer: the authored build number, from the settings
// document "Halvorn/BuildNumber" ({"_buildNumber": N}). Without the document
// (or with one that cannot be read) a fresh container with build number 0
// is used, after a log line.
#include <memory>

namespace Halvorn::Lite::Utils {

class BuildNumberContainer {
public:
    static constexpr const char* ResourcePath = "Halvorn/BuildNumber";

    static std::shared_ptr<BuildNumberContainer> Instance();
    static std::shared_ptr<BuildNumberContainer> GetOrCreateInstance();
    // Forgets the loaded container (tests, content reloads).
    static void Reload();

    int BuildNumber() const { return _buildNumber; }

    int _buildNumber = 0;  // authored
};

}  // namespace Halvorn::Lite::Utils
