#pragma once
// InitMax: sets up the ad-mediation SDK directly, with its own ad units and
// load-retry back-off. Independent of AdManager: no game code calls it, and
// whether a scene holds it is up to authored data.
//
// The SDK key and the three ad unit ids are configuration (settings document
// "Sdk/AdMediation": {"sdkKey", "interstitialAdUnitId", "rewardedAdUnitId",
// "bannerAdUnitId"}), never shown or logged.
//
// A failed interstitial or rewarded load is retried by name after
// 2^min(6, n) seconds of game time (n = consecutive failures of that kind:
// 2, 4, 8, 16, 32, then 64 s); a successful load resets n. A display failure
// or a closed ad loads the next one at once. Banner load failures are only logged.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace engine {
struct AdErrorInfo;
}

class InitMax : public engine::Component {
public:
    InitMax();

    const std::string MaxSdkKey;
    const std::string InterstitialAdUnitId;
    const std::string RewardedAdUnitId;
    const std::string BannerAdUnitId;

    bool isBannerShowing = false;
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;

    // Seconds before retry number `attempt` (1 for the first failure).
    static double RetryDelaySeconds(int attempt);

    void ShowInterstitial();
    void ShowRewardedAd();
    void ToggleBannerVisibility();
    void LoadInterstitial();
    void LoadRewardedAd();

protected:
    void OnFirstFrame() override;

private:
    InitMax(const std::vector<std::string>& config);

    void OnSdkInitialized();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void InitializeBannerAds();

    void OnInterstitialLoaded(const std::string& adUnitId);
    void OnInterstitialFailed(const std::string& adUnitId, const engine::AdErrorInfo& error);
    void OnInterstitialFailedToDisplay(const std::string& adUnitId, const engine::AdErrorInfo& error);
    void OnInterstitialDismissed(const std::string& adUnitId);
    void OnInterstitialRevenuePaid(const std::string& adUnitId);
    void OnRewardedAdLoaded(const std::string& adUnitId);
    void OnRewardedAdFailed(const std::string& adUnitId, const engine::AdErrorInfo& error);
    void OnRewardedAdFailedToDisplay(const std::string& adUnitId, const engine::AdErrorInfo& error);
    void OnRewardedAdDisplayed(const std::string& adUnitId);
    void OnRewardedAdClicked(const std::string& adUnitId);
    void OnRewardedAdDismissed(const std::string& adUnitId);
    void OnRewardedAdReceivedReward(const std::string& adUnitId);
    void OnRewardedAdRevenuePaid(const std::string& adUnitId);
    void OnBannerAdLoaded(const std::string& adUnitId);
    void OnBannerAdFailed(const std::string& adUnitId, const engine::AdErrorInfo& error);
    void OnBannerAdClicked(const std::string& adUnitId);
    void OnBannerAdRevenuePaid(const std::string& adUnitId);

    std::vector<engine::ScopedConnection> _connections;  // end with this component
};
