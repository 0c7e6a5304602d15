#pragma once
// IdfaAuthorizationInfoContainer: the texts of the iOS tracking-permission
// prompt, from the settings document "Halvorn/IdfaAuthorizationInfoContainer"
// ({"_userTrackingUsageDescription": "...", "_skadNetworkIds": ["..."]}).
// Nothing in this build reads it at run time.
#include <memory>
#include <string>
#include <vector>

namespace Halvorn::Analytics {

class IdfaAuthorizationInfoContainer {
public:
    static constexpr const char* ResourcePath = "Halvorn/IdfaAuthorizationInfoContainer";

    IdfaAuthorizationInfoContainer() = default;

    // Loaded on first use; a missing document logs "HALVORN ANALYTICS:
    // There's no Idfa authorization info container. Creating a new one." and
    // gives the defaults, unsaved.
    static const IdfaAuthorizationInfoContainer& Instance();
    static void ResetInstance();

    const std::string& UserTrackingUsageDescription() const { return _userTrackingUsageDescription; }
    const std::vector<std::string>& SkadNetworkIds() const { return _skadNetworkIds; }

private:
    std::string _userTrackingUsageDescription =
        "Your data may be used by our team and our partners for personalized advertising and analytics purposes.";
    std::vector<std::string> _skadNetworkIds{"v9wttpbfk9.skadnetwork", "n38lu8286q.skadnetwork"};
    static std::unique_ptr<IdfaAuthorizationInfoContainer> _instance;
};

}  // namespace Halvorn::Analytics
