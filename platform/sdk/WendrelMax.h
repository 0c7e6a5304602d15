#pragma once
// WendrelMax: the publisher SDK's ad facade, here over the local ad-mediation
// stand-in (AdMediationSdk) with its own rewarded and interstitial ad units
// from the settings document "Sdk/WendrelMax" ({"sdkKey", "rewardedAdUnitId",
// "interstitialAdUnitId"}; secrets, never logged).
//
// It starts by itself on first use (or Start): initialises the SDK, keeps
// one ad of each kind loading, reloads after every show, and retries failed
// loads after RetrySeconds of real time.
//
// Every show request ends in exactly one call of its status callback:
//   rewarded:     "success" when watched to the end; "fail" when no ad is
//                 ready or one is already on screen (at once, inside the
//                 call), when it fails to display, or when it is closed early
//   interstitial: "success" when it is displayed; "fail" when none is ready
//                 (at once) or it fails to display
// The callback gets the request's argument text and number back. Like the
// mediation SDK, the facade lasts for one engine; a request still pending
// when its engine ends is never reported.
#include <functional>
#include <optional>
#include <string>

namespace engine {

class WendrelMax {
public:
    using StatusCallback =
        std::function<void(const std::optional<std::string>& status, const std::string& argsString, int argsInt)>;
    static constexpr double RetrySeconds = 2;

    static void Start();
    static bool IsRewardedAdReady();
    static void ShowRewarded(StatusCallback callback, const std::string& callbackArgsString, int callbackArgsInt);
    static void ShowInterstitial(StatusCallback callback, const std::string& callbackArgsString, int callbackArgsInt);
};

}  // namespace engine
