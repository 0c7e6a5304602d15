#include "services/ads/AdManager.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/io/Json.h"
#include "platform/io/Storage.h"
#include "platform/sdk/WendrelMax.h"

namespace {
std::function<bool()> tutorialQuery;
}

bool AdManager::RewardedAvailable() { return engine::WendrelMax::IsRewardedAdReady(); }

bool AdManager::IsInterstitialOnCooldown() { return engine::Time::RealTime() < NextInterstitial; }

void AdManager::ResetInterstitialCooldown() { NextInterstitial = engine::Time::RealTime() + AdDelay; }

void AdManager::ShowRewarded(const std::string& placement, const std::string& extraData, Action onSuccess,
                             Action onFailure) {
    engine::Log::Info("Rewarded video for: " + placement + " (" + extraData + ")");
    if (DisableAds) {
        if (onSuccess) onSuccess();
        return;
    }
    RewardedCallbacks = {std::move(onSuccess), std::move(onFailure)};
    engine::WendrelMax::ShowRewarded(&AdManager::WendrelRewardedCallback, placement, 0);
    ResetInterstitialCooldown();
}

void AdManager::ShowInterstitial(const std::string& placement, Action onSuccess, Action onFailure) {
    engine::Log::Info("Interstitial for: " + placement);
    if (DisableAds || TutorialEnabled() || IsInterstitialOnCooldown()) {
        if (onSuccess) onSuccess();
        return;
    }
    InterstitialCallbacks = {std::move(onSuccess), std::move(onFailure)};
    engine::WendrelMax::ShowInterstitial(&AdManager::WendrelInterstitialCallback, placement, 0);
    ResetInterstitialCooldown();
}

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
    Translate(RewardedCallbacks, status, true);
}

void AdManager::WendrelInterstitialCallback(const std::optional<std::string>& status, const std::string&, int) {
    Translate(InterstitialCallbacks, status, false);
}

void AdManager::CleanRewardedCallbacks() { RewardedCallbacks = {}; }
void AdManager::CleanInterstitialCallbacks() { InterstitialCallbacks = {}; }

void AdManager::SetTutorialEnabledQuery(std::function<bool()> query) { tutorialQuery = std::move(query); }

bool AdManager::TutorialEnabled() { return tutorialQuery ? tutorialQuery() : ReadPersistedFtueFlag(); }

bool AdManager::ReadPersistedFtueFlag() {
    const std::string path = engine::Storage::PersistentDataPath() + "/save3/ftue";
    try {
        if (!engine::Storage::FileExists(path)) return true;
        engine::Json value = engine::ParseJson(engine::Storage::ReadAllText(path), path);
        if (value.is_boolean()) return value.get<bool>();
        engine::Log::Warning("Ads: " + path + " does not hold true or false; treating the tutorial as running");
    } catch (const engine::JsonError& e) {
        engine::Log::Warning(std::string("Ads: tutorial flag unreadable, treating the tutorial as running: ") + e.what());
    } catch (const engine::StorageError& e) {
        engine::Log::Warning(std::string("Ads: tutorial flag unreadable, treating the tutorial as running: ") + e.what());
    }
    return true;
}

void AdManager::ResetState() {
    AdDelay = 30;
    DisableAds = false;
    NextInterstitial = 0;
    RewardedCallbacks = {};
    InterstitialCallbacks = {};
    tutorialQuery = nullptr;
}
