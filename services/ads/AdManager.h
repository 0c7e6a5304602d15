#pragma once
// AdManager: the single gate for advertisements. Callers name a placement
// and pass a success and a failure action; AdManager decides whether an ad
// is shown at all (DisableAds, the tutorial, the interstitial cool-down),
// forwards the request to WendrelMax and turns its one status report into
// exactly one of the two actions.
//
// Only one request of each kind is tracked: a new request replaces the
// stored pair, whose actions then never run. The cool-down runs on the real
// (unscaled) clock, so slow motion and pauses do not stretch it. The state
// (switches, cool-down, pending actions, tutorial query) lasts for one
// engine and is not persisted: a new engine starts with ads enabled, a
// 30 s delay, no cool-down and no pending action. Main thread only.
#include <functional>
#include <optional>
#include <string>

class AdManager {
public:
    using Action = std::function<void()>;

    static constexpr float DefaultAdDelay = 30;
    // Seconds between interstitials.
    static float AdDelay();
    static void SetAdDelay(float seconds);
    // While set, no ad is requested and every request succeeds at once.
    static bool DisableAds();
    static void SetDisableAds(bool disabled);

    // Whether WendrelMax has a rewarded ad ready (DisableAds is not consulted).
    static bool RewardedAvailable();
    static bool IsInterstitialOnCooldown();
    static void ResetInterstitialCooldown();

    // `onFailure` may be empty. Every request that reaches the SDK restarts
    // the interstitial cool-down, even one that fails at once.
    static void ShowRewarded(const std::string& placement, const std::string& extraData, Action onSuccess,
                             Action onFailure = nullptr);
    // Skipped (reported as success at once) while ads are disabled, the
    // tutorial runs, or the cool-down lasts.
    static void ShowInterstitial(const std::string& placement, Action onSuccess, Action onFailure = nullptr);

    // Status receivers handed to the SDK; the argument text and number are ignored.
    static void WendrelRewardedCallback(const std::optional<std::string>& status, const std::string& argString,
                                        int argInt);
    static void WendrelInterstitialCallback(const std::optional<std::string>& status, const std::string& argString,
                                            int argInt);
    static void CleanRewardedCallbacks();
    static void CleanInterstitialCallbacks();

    // Whether the first-run tutorial is on: the tutorial's own answer, which
    // the game connects at start-up (services do not depend on game code;
    // nullptr disconnects it). Until one is connected the answer is true, so
    // no interstitial is shown before the game can say the tutorial is over.
    static void SetTutorialEnabledQuery(std::function<bool()> query);
    static bool TutorialEnabled();

private:
    struct CallbackPair {
        Action onSuccess, onFailure;
    };
    struct State;
    static State& S();
    static void Translate(CallbackPair& pair, const std::optional<std::string>& status, bool acceptSucceeded);
};
