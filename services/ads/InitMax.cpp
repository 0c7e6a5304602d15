/*
 * Runs one interstitial, one rewarded and one banner unit on the ad-mediation SDK. OnFirstFrame
 * subscribes to the SDK's initialised event and starts the SDK; that event connects the handlers
 * of each format, requests the first interstitial and rewarded ad and creates the banner. From
 * then on the two full-screen formats keep themselves supplied: a closed ad or a display failure
 * loads the next one, and a failed load is tried again after a growing delay. The handlers capture
 * this component, so their connections are kept in _connections and end with it.
 */
#include "services/ads/InitMax.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/sdk/AdMediationSdk.h"
#include "platform/sdk/SdkSettings.h"

using engine::AdErrorCodeName;
using engine::AdErrorInfo;
using engine::AdMediationSdk;
using engine::Log;

namespace {
// The order is an agreement with the constructor that takes the list: key, interstitial, rewarded,
// banner. Only the position tells the strings apart, so both places must change together.
std::vector<std::string> LoadConfig() {
    auto s = engine::SdkSettings::Load("Sdk/AdMediation");
    return {s.String("sdkKey", ""), s.String("interstitialAdUnitId", "local-interstitial"),
            s.String("rewardedAdUnitId", "local-rewarded"), s.String("bannerAdUnitId", "local-banner")};
}
}  // namespace

// Delegating lets the settings be read once and still initialise four const members.
InitMax::InitMax() : InitMax(LoadConfig()) {}

// Indexes without a size check, so the list must hold at least four entries.
InitMax::InitMax(const std::vector<std::string>& c)
    : MaxSdkKey(c[0]), InterstitialAdUnitId(c[1]), RewardedAdUnitId(c[2]), BannerAdUnitId(c[3]) {}

// The attempt is clamped to 1..6 before the power is taken: 0 gives 2 s, 3 gives 8 s and 9 gives
// 64 s.
double InitMax::RetryDelaySeconds(int attempt) { return std::pow(2.0, std::min(6, std::max(1, attempt))); }

void InitMax::OnFirstFrame() {
    // Connected before InitializeSdk, since an initialised event raised during that call would
    // otherwise be missed.
    _connections.emplace_back(AdMediationSdk::SdkInitialized().Add([this] { OnSdkInitialized(); }));
    AdMediationSdk::SetSdkKey(MaxSdkKey);
    AdMediationSdk::InitializeSdk();
    // The topmost ancestor is what is kept, not just this object; an object without a parent is
    // its own root.
    engine::SceneObject* root = &Object();
    while (root->Parent()) root = root->Parent();
    engine::KeepAcrossSceneLoads(*root);
}

void InitMax::OnSdkInitialized() {
    // Relies on running once per component: each run adds another set of connections, and with two
    // sets every event would be handled twice.
    InitializeInterstitialAds();
    InitializeRewardedAds();
    InitializeBannerAds();
    Log::Info("Ad mediation SDK initialized");
}

// Each handler answers for this component's own ad unit only: other users of
// the SDK (the publisher's facade) have units of their own.
// Each handler answers for this component's own ad unit only: other users of
// the SDK (the publisher's facade) have units of their own.

void InitMax::InitializeInterstitialAds() {
    auto& interstitial = AdMediationSdk::InterstitialEvents();
    // The handlers below copy this small check along with `this`, so it stays usable after the
    // function has returned. The references to the event set and to the connection list are not
    // captured.
    auto own = [this](const std::string& unit) { return unit == InterstitialAdUnitId; };
    auto& c = _connections;
    c.emplace_back(interstitial.Loaded().Add([=, this](const std::string& u) { if (own(u)) OnInterstitialLoaded(u); }));
    c.emplace_back(interstitial.LoadFailed().Add(
        [=, this](const std::string& u, AdErrorInfo e) { if (own(u)) OnInterstitialFailed(u, e); }));
    c.emplace_back(interstitial.DisplayFailed().Add(
        [=, this](const std::string& u, AdErrorInfo e) { if (own(u)) OnInterstitialFailedToDisplay(u, e); }));
    c.emplace_back(interstitial.Hidden().Add([=, this](const std::string& u) { if (own(u)) OnInterstitialDismissed(u); }));
    c.emplace_back(
        interstitial.RevenuePaid().Add([=, this](const std::string& u) { if (own(u)) OnInterstitialRevenuePaid(u); }));
    // Requested last, so the result of the very first load already finds its handlers connected.
    LoadInterstitial();
}

// Follows the interstitial set-up, with display, click and reward events added; again the first
// load comes after the connections.
void InitMax::InitializeRewardedAds() {
    auto& rewarded = AdMediationSdk::RewardedEvents();
    auto own = [this](const std::string& unit) { return unit == RewardedAdUnitId; };
    auto& c = _connections;
    c.emplace_back(rewarded.Loaded().Add([=, this](const std::string& u) { if (own(u)) OnRewardedAdLoaded(u); }));
    c.emplace_back(rewarded.LoadFailed().Add(
        [=, this](const std::string& u, AdErrorInfo e) { if (own(u)) OnRewardedAdFailed(u, e); }));
    c.emplace_back(rewarded.DisplayFailed().Add(
        [=, this](const std::string& u, AdErrorInfo e) { if (own(u)) OnRewardedAdFailedToDisplay(u, e); }));
    c.emplace_back(rewarded.Displayed().Add([=, this](const std::string& u) { if (own(u)) OnRewardedAdDisplayed(u); }));
    c.emplace_back(rewarded.Clicked().Add([=, this](const std::string& u) { if (own(u)) OnRewardedAdClicked(u); }));
    c.emplace_back(rewarded.Hidden().Add([=, this](const std::string& u) { if (own(u)) OnRewardedAdDismissed(u); }));
    c.emplace_back(
        rewarded.RewardReceived().Add([=, this](const std::string& u) { if (own(u)) OnRewardedAdReceivedReward(u); }));
    c.emplace_back(rewarded.RevenuePaid().Add([=, this](const std::string& u) { if (own(u)) OnRewardedAdRevenuePaid(u); }));
    LoadRewardedAd();
}

// Unlike the other two formats, no load is requested here and no retry is set up; the handlers are
// connected before the banner is created.
void InitMax::InitializeBannerAds() {
    auto& banner = AdMediationSdk::BannerEvents();
    auto own = [this](const std::string& unit) { return unit == BannerAdUnitId; };
    auto& c = _connections;
    c.emplace_back(banner.Loaded().Add([=, this](const std::string& u) { if (own(u)) OnBannerAdLoaded(u); }));
    c.emplace_back(banner.LoadFailed().Add(
        [=, this](const std::string& u, AdErrorInfo e) { if (own(u)) OnBannerAdFailed(u, e); }));
    c.emplace_back(banner.Clicked().Add([=, this](const std::string& u) { if (own(u)) OnBannerAdClicked(u); }));
    c.emplace_back(banner.RevenuePaid().Add([=, this](const std::string& u) { if (own(u)) OnBannerAdRevenuePaid(u); }));
    // Created hidden at the top centre on black; ToggleBannerVisibility shows it.
    AdMediationSdk::CreateBanner(BannerAdUnitId, engine::BannerPosition::TopCenter);
    AdMediationSdk::SetBannerBackgroundColor(BannerAdUnitId, engine::Color{0, 0, 0, 1});
}

// ------------------------------------------------------------ operations

void InitMax::ShowInterstitial() {
    // When no ad is ready the request is dropped, not remembered: an ad that finishes loading
    // later does not show by itself.
    if (AdMediationSdk::IsInterstitialReady(InterstitialAdUnitId)) AdMediationSdk::ShowInterstitial(InterstitialAdUnitId);
    else Log::Info("interstitial not ready");
}

void InitMax::ShowRewardedAd() {
    // Like ShowInterstitial, a request that comes too early is only logged, and the caller gets no
    // result.
    if (AdMediationSdk::IsRewardedAdReady(RewardedAdUnitId)) AdMediationSdk::ShowRewardedAd(RewardedAdUnitId);
    else Log::Info("Ad not ready");
}

void InitMax::ToggleBannerVisibility() {
    // The flag is this component's own record and is not read from the SDK. It starts false to
    // match the hidden banner, so the first call shows it and the second hides it; showing or
    // hiding it elsewhere would put the two out of step.
    if (isBannerShowing) AdMediationSdk::HideBanner(BannerAdUnitId);
    else AdMediationSdk::ShowBanner(BannerAdUnitId);
    isBannerShowing = !isBannerShowing;
}

void InitMax::LoadInterstitial() { AdMediationSdk::LoadInterstitial(InterstitialAdUnitId); }
void InitMax::LoadRewardedAd() { AdMediationSdk::LoadRewardedAd(RewardedAdUnitId); }

// ------------------------------------------------------------ interstitial events

void InitMax::OnInterstitialLoaded(const std::string&) {
    Log::Info("Interstitial loaded");
    // After failures with waits of 2, 4 and 8 s, one success makes the next failure wait 2 s
    // again.
    interstitialRetryAttempt = 0;
}

void InitMax::OnInterstitialFailed(const std::string&, const AdErrorInfo& error) {
    // Counted before the delay is computed, so the first failure passes 1 and waits 2 s;
    // RetryDelaySeconds expects counting from 1.
    ++interstitialRetryAttempt;
    Log::Info(std::string("Interstitial failed to load with error code: ") + AdErrorCodeName(error.code));
    Invoke("LoadInterstitial", RetryDelaySeconds(interstitialRetryAttempt), [this] { LoadInterstitial(); });
}

void InitMax::OnInterstitialFailedToDisplay(const std::string&, const AdErrorInfo& error) {
    Log::Info(std::string("Interstitial failed to display with error code: ") + AdErrorCodeName(error.code));
    // No delay and no change to the counter here; if this load fails too, OnInterstitialFailed
    // takes over with its back-off.
    LoadInterstitial();
}

void InitMax::OnInterstitialDismissed(const std::string&) {
    Log::Info("Interstitial dismissed");
    // Loading right at the close gives the next ShowInterstitial the best chance of finding an ad
    // ready.
    LoadInterstitial();
}

void InitMax::OnInterstitialRevenuePaid(const std::string&) { Log::Info("Interstitial revenue paid"); }

// ------------------------------------------------------------ rewarded events

void InitMax::OnRewardedAdLoaded(const std::string&) {
    Log::Info("Rewarded ad loaded");
    // Each format has its own counter, so interstitial failures do not lengthen the rewarded
    // waits.
    rewardedRetryAttempt = 0;
}

void InitMax::OnRewardedAdFailed(const std::string&, const AdErrorInfo& error) {
    ++rewardedRetryAttempt;
    Log::Info(std::string("Rewarded ad failed to load with error code: ") + AdErrorCodeName(error.code));
    // The fifth failure in a row waits 32 s, the sixth and all later ones 64 s.
    Invoke("LoadRewardedAd", RetryDelaySeconds(rewardedRetryAttempt), [this] { LoadRewardedAd(); });
}

void InitMax::OnRewardedAdFailedToDisplay(const std::string&, const AdErrorInfo& error) {
    Log::Info(std::string("Rewarded ad failed to display with error code: ") + AdErrorCodeName(error.code));
    // Loads at once and leaves rewardedRetryAttempt alone, as a display failure is not a load
    // failure.
    LoadRewardedAd();
}

void InitMax::OnRewardedAdDisplayed(const std::string&) { Log::Info("Rewarded ad displayed"); }
void InitMax::OnRewardedAdClicked(const std::string&) { Log::Info("Rewarded ad clicked"); }

void InitMax::OnRewardedAdDismissed(const std::string&) {
    Log::Info("Rewarded ad dismissed");
    // Runs on every close, whether or not a reward was received.
    LoadRewardedAd();
}

// Only logged: this component grants nothing to the player.
void InitMax::OnRewardedAdReceivedReward(const std::string&) { Log::Info("Rewarded ad received reward"); }
void InitMax::OnRewardedAdRevenuePaid(const std::string&) { Log::Info("Rewarded ad revenue paid"); }

// ------------------------------------------------------------ banner events

void InitMax::OnBannerAdLoaded(const std::string&) { Log::Info("Banner ad loaded"); }
void InitMax::OnBannerAdFailed(const std::string&, const AdErrorInfo& error) {
    // No counter or timer is involved, so this component does not ask for the banner again.
    Log::Info(std::string("Banner ad failed to load with error code: ") + AdErrorCodeName(error.code));
}
void InitMax::OnBannerAdClicked(const std::string&) { Log::Info("Banner ad clicked"); }
void InitMax::OnBannerAdRevenuePaid(const std::string&) { Log::Info("Banner ad revenue paid"); }
