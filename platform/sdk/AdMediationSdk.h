#pragma once
// AdMediationSdk: local stand-in for the ad-mediation SDK, with an ad
// simulator inside (AdSimulatorSettings). No network, no real ads.
//
// Per ad unit: Load -> (loadSeconds of real time) -> Loaded or LoadFailed.
// Show on a ready unit consumes it; on the next frame the ad is Displayed
// (or DisplayFailed); a rewarded ad that plays to its end raises
// RewardReceived, then Hidden; one closed early only Hidden. Show on a unit
// that is not ready, or while another ad is on screen, raises DisplayFailed
// at once, inside the call. All timing is on the real clock, so ads run
// while the game's time scale is 0. Banners load like ads and are shown and
// hidden on request.
//
// Events are raised synchronously on the main thread; listeners get the ad
// unit id. The simulator's state, listeners included, lasts for one engine:
// a new engine starts with a fresh, uninitialised SDK. The SDK key and the ad unit ids are secrets: nothing here logs them.
#include <string>

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/sdk/AdSimulatorSettings.h"

namespace engine {

enum class AdErrorCode { NoFill, NetworkError, AdNotReady, AdAlreadyShowing, DisplayFailed, NotInitialized };
const char* AdErrorCodeName(AdErrorCode code);  // "NoFill", ...

struct AdErrorInfo {
    AdErrorCode code;
};

enum class BannerPosition { TopCenter, BottomCenter };

// The events of one ad kind. Only AdMediationSdk raises them.
class AdUnitEvents {
public:
    Event<std::string>& Loaded() { return _loaded; }
    Event<std::string, AdErrorInfo>& LoadFailed() { return _loadFailed; }
    Event<std::string, AdErrorInfo>& DisplayFailed() { return _displayFailed; }
    Event<std::string>& Displayed() { return _displayed; }
    Event<std::string>& Clicked() { return _clicked; }
    Event<std::string>& Hidden() { return _hidden; }
    Event<std::string>& RewardReceived() { return _rewardReceived; }
    Event<std::string>& RevenuePaid() { return _revenuePaid; }

private:
    friend class AdMediationSdk;
    friend struct AdRaise;
    Signal<std::string> _loaded, _displayed, _clicked, _hidden, _rewardReceived, _revenuePaid;
    Signal<std::string, AdErrorInfo> _loadFailed, _displayFailed;
};

class AdMediationSdk {
public:
    static void SetSdkKey(const std::string& sdkKey);
    static bool HasSdkKey();
    // Initialisation finishes at the start of the next frame; SdkInitialized
    // is raised then (once). Calling again does nothing.
    static void InitializeSdk();
    static bool IsInitialized();
    static Event<>& SdkInitialized();

    static AdUnitEvents& InterstitialEvents();
    static AdUnitEvents& RewardedEvents();
    static AdUnitEvents& BannerEvents();

    static void LoadInterstitial(const std::string& adUnitId);
    static bool IsInterstitialReady(const std::string& adUnitId);
    static void ShowInterstitial(const std::string& adUnitId, const std::string& placement = {});
    static void LoadRewardedAd(const std::string& adUnitId);
    static bool IsRewardedAdReady(const std::string& adUnitId);
    static void ShowRewardedAd(const std::string& adUnitId, const std::string& placement = {});

    static void CreateBanner(const std::string& adUnitId, BannerPosition position);
    static void SetBannerBackgroundColor(const std::string& adUnitId, Color color);
    static void ShowBanner(const std::string& adUnitId);
    static void HideBanner(const std::string& adUnitId);
    static bool IsBannerShowing(const std::string& adUnitId);

    // The ad on screen (the visible ad screen and tests drive these).
    static bool IsShowingAd();
    static std::string ShowingPlacement();
    static void CompleteShowingAd();  // watched to the end
    static void CloseShowingAd();     // closed by the player (before the reward, for rewarded ads)
    static void ClickShowingAd();

    // Settings of the simulator; loaded from "Sdk/AdSimulator" on first use
    // in each engine.
    static const AdSimulatorSettings& Settings();
    static void Configure(const AdSimulatorSettings& settings);
};

}  // namespace engine
