/*
 * Turns the mediation SDK's events into one status report per show request. Start reads the ad
 * unit ids, connects the event handlers and gets the first ads loading; the ready check and both
 * show calls run it first. An accepted show call parks its request in the engine's State, where a
 * later event for the same unit finds it and ends it through Report. The handlers also ask for the
 * next ad, so loading goes on without the caller.
 */
#include "platform/sdk/WendrelMax.h"

#include <utility>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/EngineScoped.h"
#include "platform/core/Log.h"
#include "platform/sdk/AdMediationSdk.h"
#include "platform/sdk/SdkSettings.h"

namespace engine {

namespace {

struct Request {
    WendrelMax::StatusCallback callback;
    std::string argsString;
    int argsInt = 0;
    // Set by the reward event and read when the ad is hidden: an ad hidden without that event
    // before it reports "fail".
    bool rewardEarned = false;
};

struct State {
    bool started = false;
    std::string rewardedUnit, interstitialUnit;
    std::optional<Request> rewarded, interstitial;  // the request whose ad is on its way or on screen
    // Held here so the handlers stay connected for as long as this State exists.
    std::vector<ScopedConnection> connections;
};

// One facade per engine, like the mediation SDK under it: a new engine
// starts unstarted, with no request pending.
State& S() { return EngineScoped<State>::Get(); }

// Ends a request with its one status report. The request is taken out
// first, so the callback may start the next one.
void Report(std::optional<Request>& slot, const char* status) {
    // An event with no request pending, such as a second one for the same show, reports nothing.
    if (!slot) return;
    Request r = std::move(*slot);
    // Moving from an optional leaves it engaged; without the reset the slot would still count as
    // pending and refuse the next show.
    slot.reset();
    if (r.callback) r.callback(std::string(status), r.argsString, r.argsInt);
}

void LoadAll() {
    AdMediationSdk::LoadRewardedAd(S().rewardedUnit);
    AdMediationSdk::LoadInterstitial(S().interstitialUnit);
}

// A retry that fails raises the load-failed event again, which comes back here, so attempts repeat
// until an ad loads. The unit name is copied into the timer because the event's string need not
// outlive the handler.
void RetryLater(void (*load)(const std::string&), std::string unit) {
    if (!Engine::Exists()) return;
    Engine::Current().After(WendrelMax::RetrySeconds, [load, unit] { load(unit); }, ClockKind::Real);
}

// Runs once per engine, behind Start's flag; a second run would double every load. The events name
// the unit they concern, so each handler first checks that it is this facade's own.
void Connect() {
    auto& c = S().connections;
    auto& rewarded = AdMediationSdk::RewardedEvents();
    auto& interstitial = AdMediationSdk::InterstitialEvents();
    auto isRewarded = [](const std::string& unit) { return unit == S().rewardedUnit; };
    auto isInterstitial = [](const std::string& unit) { return unit == S().interstitialUnit; };

    c.emplace_back(AdMediationSdk::SdkInitialized().Add([] { LoadAll(); }));

    c.emplace_back(rewarded.LoadFailed().Add([=](const std::string& unit, AdErrorInfo) {
        if (isRewarded(unit)) RetryLater(&AdMediationSdk::LoadRewardedAd, unit);
    }));
    c.emplace_back(rewarded.RewardReceived().Add([=](const std::string& unit) {
        if (isRewarded(unit) && S().rewarded) S().rewarded->rewardEarned = true;
    }));
    c.emplace_back(rewarded.Hidden().Add([=](const std::string& unit) {
        if (!isRewarded(unit)) return;
        // Must be read before Report, which takes the request and its flag out of the slot.
        bool earned = S().rewarded && S().rewarded->rewardEarned;
        Report(S().rewarded, earned ? "success" : "fail");
        AdMediationSdk::LoadRewardedAd(unit);
    }));
    c.emplace_back(rewarded.DisplayFailed().Add([=](const std::string& unit, AdErrorInfo) {
        if (!isRewarded(unit)) return;
        Report(S().rewarded, "fail");
        AdMediationSdk::LoadRewardedAd(unit);
    }));

    c.emplace_back(interstitial.LoadFailed().Add([=](const std::string& unit, AdErrorInfo) {
        if (isInterstitial(unit)) RetryLater(&AdMediationSdk::LoadInterstitial, unit);
    }));
    // The request ends here, while the ad is still on screen; from then on the IsShowingAd check
    // is what refuses another show. Hidden only has to reload.
    c.emplace_back(interstitial.Displayed().Add([=](const std::string& unit) {
        if (isInterstitial(unit)) Report(S().interstitial, "success");
    }));
    c.emplace_back(interstitial.DisplayFailed().Add([=](const std::string& unit, AdErrorInfo) {
        if (!isInterstitial(unit)) return;
        Report(S().interstitial, "fail");
        AdMediationSdk::LoadInterstitial(unit);
    }));
    c.emplace_back(interstitial.Hidden().Add([=](const std::string& unit) {
        if (isInterstitial(unit)) AdMediationSdk::LoadInterstitial(unit);
    }));
}

}  // namespace

void WendrelMax::Start() {
    if (S().started) return;
    S().started = true;
    auto settings = SdkSettings::Load("Sdk/WendrelMax");
    S().rewardedUnit = settings.String("rewardedAdUnitId", "wendrel-rewarded");
    S().interstitialUnit = settings.String("interstitialAdUnitId", "wendrel-interstitial");
    // The handlers compare against the unit ids, so those are set first; connecting before
    // InitializeSdk makes sure its completion event is heard.
    Connect();
    AdMediationSdk::SetSdkKey(settings.String("sdkKey", ""));
    // An SDK that is already initialised is not started again, so the loads its event would
    // trigger are made directly.
    if (AdMediationSdk::IsInitialized()) LoadAll();
    else AdMediationSdk::InitializeSdk();
}

bool WendrelMax::IsRewardedAdReady() {
    Start();
    return AdMediationSdk::IsRewardedAdReady(S().rewardedUnit);
}

void WendrelMax::ShowRewarded(StatusCallback callback, const std::string& argsString, int argsInt) {
    Start();
    if (S().rewarded || AdMediationSdk::IsShowingAd() || !AdMediationSdk::IsRewardedAdReady(S().rewardedUnit)) {
        // The refused request is reported from a local slot, which leaves a request already
        // pending in State untouched.
        std::optional<Request> refused = Request{std::move(callback), argsString, argsInt};
        Report(refused, "fail");
        return;
    }
    // Stored before the show call, so that events raised by the show find the request.
    S().rewarded = Request{std::move(callback), argsString, argsInt};
    AdMediationSdk::ShowRewardedAd(S().rewardedUnit, argsString);
}

void WendrelMax::ShowInterstitial(StatusCallback callback, const std::string& argsString, int argsInt) {
    Start();
    if (S().interstitial || AdMediationSdk::IsShowingAd() ||
        !AdMediationSdk::IsInterstitialReady(S().interstitialUnit)) {
        std::optional<Request> refused = Request{std::move(callback), argsString, argsInt};
        Report(refused, "fail");
        return;
    }
    S().interstitial = Request{std::move(callback), argsString, argsInt};
    AdMediationSdk::ShowInterstitial(S().interstitialUnit, argsString);
}

}  // namespace engine
