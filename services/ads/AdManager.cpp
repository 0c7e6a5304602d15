/*
 * Ad requests either finish on the spot, by calling the success action, or go to WendrelMax with
 * their two actions parked in per-engine state. The SDK answers through a static callback for that
 * kind of ad, which hands the parked pair to Translate to pick the action to run. Both kinds of
 * request share one deadline on the real clock, and it holds back interstitials only.
 */
#include "services/ads/AdManager.h"

#include <utility>

#include "platform/core/EngineScoped.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/sdk/WendrelMax.h"

struct AdManager::State {
    float adDelay = DefaultAdDelay;
    bool disableAds = false;
    double nextInterstitial = 0;  // real seconds of this engine before which no interstitial is shown
    CallbackPair rewardedCallbacks, interstitialCallbacks;
    std::function<bool()> tutorialQuery;
};

AdManager::State& AdManager::S() { return engine::EngineScoped<State>::Get(); }

float AdManager::AdDelay() { return S().adDelay; }
void AdManager::SetAdDelay(float seconds) { S().adDelay = seconds; }
bool AdManager::DisableAds() { return S().disableAds; }
void AdManager::SetDisableAds(bool disabled) { S().disableAds = disabled; }

bool AdManager::RewardedAvailable() { return engine::WendrelMax::IsRewardedAdReady(); }

bool AdManager::IsInterstitialOnCooldown() { return engine::Time::RealTime() < S().nextInterstitial; }

// Stores a deadline, not a start time: at 100 s with a delay of 30 it becomes 130, and a request
// at exactly 130 passes. A later SetAdDelay leaves a deadline already set unchanged.
void AdManager::ResetInterstitialCooldown() { S().nextInterstitial = engine::Time::RealTime() + S().adDelay; }

void AdManager::ShowRewarded(const std::string& placement, const std::string& extraData, Action onSuccess,
                             Action onFailure) {
    engine::Log::Info("Rewarded video for: " + placement + " (" + extraData + ")");
    if (DisableAds()) {
        if (onSuccess) onSuccess();
        return;
    }
    // Stored before the SDK call, so the pair is in place even if the status arrives during that
    // call.
    S().rewardedCallbacks = {std::move(onSuccess), std::move(onFailure)};
    engine::WendrelMax::ShowRewarded(&AdManager::WendrelRewardedCallback, placement, 0);
    // A rewarded request also pushes back the next interstitial.
    ResetInterstitialCooldown();
}

void AdManager::ShowInterstitial(const std::string& placement, Action onSuccess, Action onFailure) {
    engine::Log::Info("Interstitial for: " + placement);
    // The order matters: the tutorial query, which is outside code, runs only while ads are
    // enabled. A skipped request leaves the stored pair and the deadline alone.
    if (DisableAds() || TutorialEnabled() || IsInterstitialOnCooldown()) {
        if (onSuccess) onSuccess();
        return;
    }
    S().interstitialCallbacks = {std::move(onSuccess), std::move(onFailure)};
    engine::WendrelMax::ShowInterstitial(&AdManager::WendrelInterstitialCallback, placement, 0);
    ResetInterstitialCooldown();
}

// Only the rewarded path accepts "succeeded" as well as "success". An absent or unknown status
// uses up the pair without running either action.
void AdManager::Translate(CallbackPair& stored, const std::optional<std::string>& status, bool acceptSucceeded) {
    // The pair is cleared before an action runs, so an action that makes the
    // next request keeps that request's pair.
    CallbackPair pair = std::exchange(stored, CallbackPair{});
    if (!status) return;
    if (*status == "success" || (acceptSucceeded && *status == "succeeded")) {
        if (pair.onSuccess) pair.onSuccess();
    } else if (*status == "fail") {
        if (pair.onFailure) pair.onFailure();
    }
}

void AdManager::WendrelRewardedCallback(const std::optional<std::string>& status, const std::string&, int) {
    Translate(S().rewardedCallbacks, status, true);
}

void AdManager::WendrelInterstitialCallback(const std::optional<std::string>& status, const std::string&, int) {
    Translate(S().interstitialCallbacks, status, false);
}

void AdManager::CleanRewardedCallbacks() { S().rewardedCallbacks = {}; }
void AdManager::CleanInterstitialCallbacks() { S().interstitialCallbacks = {}; }

void AdManager::SetTutorialEnabledQuery(std::function<bool()> query) { S().tutorialQuery = std::move(query); }

bool AdManager::TutorialEnabled() {
    auto query = S().tutorialQuery;  // a copy: the query may replace itself
    // Without the tutorial's answer, the safe side: no interstitial.
    return query ? query() : true;
}
