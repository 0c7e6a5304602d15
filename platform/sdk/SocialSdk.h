#pragma once
// SocialSdk: local stand-in for the social-network SDK. Initialisation
// completes at the start of the next frame (at once when no engine runs);
// whether it succeeds comes from the settings document "Sdk/SocialSdk"
// ({"initSucceeds": true}, the default). Every step is logged.
#include <functional>

namespace engine {

class SocialSdk {
public:
    static bool IsInitialized();
    // Starts initialisation; `onInitComplete` runs once when it has finished,
    // successfully or not (ask IsInitialized).
    static void Init(std::function<void()> onInitComplete);
    // Reports that the app was opened; ignored (with a warning) before initialisation.
    static void ActivateApp();
    static int ActivationCount();

    // Overrides the settings document (tests, tools); nullopt-like reset via Reset().
    static void SetInitSucceeds(bool succeeds);
    static void Reset();
};

}  // namespace engine
