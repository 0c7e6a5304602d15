#pragma once
// SocialSdk: local stand-in for the social-network SDK. Initialisation
// completes at the start of the next frame (at once when no engine runs);
// whether it succeeds comes from the settings document "Sdk/SocialSdk"
// ({"initSucceeds": true}, the default). Every step is logged. The SDK's
// state, the override below included, lasts for one engine.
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

    // Overrides the settings document's "initSucceeds" for this engine (tests, tools).
    static void SetInitSucceeds(bool succeeds);
};

}  // namespace engine
