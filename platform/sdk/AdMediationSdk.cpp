/*
 * Simulates loading and showing ads with timers, random draws and events, with its data in one
 * State per engine. A load marks its unit and, when its timer fires, raises Loaded or LoadFailed.
 * A show uses up the loaded unit, fills the single `showing` slot and then raises Displayed and
 * RevenuePaid. CompleteShowingAd and CloseShowingAd empty the slot through Hide. Interstitials and
 * rewarded ads share that slot, while banners stay outside it. InitializeSdk has to finish before
 * a load can succeed.
 */
#include "platform/sdk/AdMediationSdk.h"

#include <functional>
#include <map>
#include <optional>
#include <random>

#include "platform/core/Engine.h"
#include "platform/core/EngineScoped.h"

namespace engine {

namespace {

enum class Kind { Interstitial, Rewarded, Banner };

// The flags are never both true: Load returns early if either is set, and its timer clears
// `loading` before it sets `loaded`.
struct UnitState {
    bool loaded = false;
    bool loading = false;
};

struct BannerState {
    UnitState unit;
    bool visible = false;
    BannerPosition position = BannerPosition::TopCenter;
    Color background{};
};

struct ShowingAd {
    std::string unit;
    std::string placement;
    Kind kind;
    // Tells one show from the next, so a timer left over from a closed ad does not act on its
    // successor.
    long token;
    bool displayed = false;
};

struct State {
    // Empty until Configure runs, which Settings() triggers on first use; `rng` is seeded in the
    // same step.
    std::optional<AdSimulatorSettings> settings;
    std::mt19937 rng{1};
    std::string sdkKey;  // never logged
    bool initializing = false;
    bool initialized = false;
    std::map<std::string, UnitState> interstitials, rewarded;
    std::map<std::string, BannerState> banners;
    std::optional<ShowingAd> showing;
    long nextToken = 1;
    Signal<> initializedSignal;
    AdUnitEvents interstitialEvents, rewardedEvents, bannerEvents;
};

// The simulator lives for one engine: units, the ad on screen and listeners
// of an earlier run are gone, and its pending timers died with it.
State& S() { return EngineScoped<State>::Get(); }

Signal<>& InitializedSignal() { return S().initializedSignal; }

// Runs `fn` after `seconds` of real time (next frame for 0); at once without an engine.
void Later(double seconds, std::function<void()> fn) {
    if (!Engine::Exists()) {
        fn();
        return;
    }
    if (seconds <= 0) Engine::Current().NextFrame(std::move(fn));
    else Engine::Current().After(seconds, std::move(fn), ClockKind::Real);
}

// Shares of 0 and 1 are decided without taking a number from the generator, so they do not shift
// later draws. In between, a share of 0.25 gives true for a drawn 0.1 and false for 0.6.
bool Draw(double share) {
    if (share <= 0) return false;
    if (share >= 1) return true;
    return std::uniform_real_distribution<double>(0.0, 1.0)(S().rng) < share;
}

AdUnitEvents& EventsOf(Kind kind) {
    switch (kind) {
        case Kind::Interstitial: return AdMediationSdk::InterstitialEvents();
        case Kind::Rewarded: return AdMediationSdk::RewardedEvents();
        default: return AdMediationSdk::BannerEvents();
    }
}

// operator[] creates the entry on first mention, so an unknown unit is valid and starts neither
// loaded nor loading. References into a std::map survive later insertions.
UnitState& UnitOf(Kind kind, const std::string& unit) {
    switch (kind) {
        case Kind::Interstitial: return S().interstitials[unit];
        case Kind::Rewarded: return S().rewarded[unit];
        default: return S().banners[unit].unit;
    }
}

// AlwaysReady bypasses the flags, so a show works without a load and even before initialisation.
// NeverReady acts only through failing loads: a unit loaded before the settings changed stays
// ready.
bool IsReady(Kind kind, const std::string& unit) {
    const auto& settings = AdMediationSdk::Settings();
    if (settings.readiness == AdSimulatorSettings::Readiness::AlwaysReady) return true;
    return UnitOf(kind, unit).loaded;
}

}  // namespace

// The hooks the simulator raises through; friends of AdUnitEvents.
struct AdRaise {
    static void Loaded(Kind k, const std::string& u) { EventsOf(k)._loaded(u); }
    static void LoadFailed(Kind k, const std::string& u, AdErrorCode c) { EventsOf(k)._loadFailed(u, AdErrorInfo{c}); }
    static void DisplayFailed(Kind k, const std::string& u, AdErrorCode c) {
        EventsOf(k)._displayFailed(u, AdErrorInfo{c});
    }
    static void Displayed(Kind k, const std::string& u) { EventsOf(k)._displayed(u); }
    static void Clicked(Kind k, const std::string& u) { EventsOf(k)._clicked(u); }
    static void Hidden(Kind k, const std::string& u) { EventsOf(k)._hidden(u); }
    static void RewardReceived(Kind k, const std::string& u) { EventsOf(k)._rewardReceived(u); }
    static void RevenuePaid(Kind k, const std::string& u) { EventsOf(k)._revenuePaid(u); }
};

namespace {

void Load(Kind kind, const std::string& unit) {
    UnitState& state = UnitOf(kind, unit);
    if (state.loaded || state.loading) return;
    // `loading` stays unset on this path, so each call made too early gets its own LoadFailed.
    if (!S().initialized) {
        Later(0, [kind, unit] { AdRaise::LoadFailed(kind, unit, AdErrorCode::NotInitialized); });
        return;
    }
    const auto& settings = AdMediationSdk::Settings();
    state.loading = true;
    // The delay is fixed when the load starts, while the outcome follows the settings in force at
    // its end. `unit` is captured by value because the caller's string may be gone by then.
    Later(settings.loadSeconds, [kind, unit] {
        UnitState& s = UnitOf(kind, unit);
        // Cleared before an event goes out, so a LoadFailed listener can start the next load from
        // its handler.
        s.loading = false;
        const auto& now = AdMediationSdk::Settings();  // settings may change while the load runs
        // AlwaysReady matches neither case, so its loads succeed. Draw comes last and uses up a
        // random number only for simulated loads.
        bool fails = now.readiness == AdSimulatorSettings::Readiness::NeverReady ||
                     (now.readiness == AdSimulatorSettings::Readiness::Simulated && Draw(now.loadFailShare));
        if (fails) {
            AdRaise::LoadFailed(kind, unit, AdErrorCode::NoFill);
        } else {
            // Set before the event, so a Loaded listener can show the ad right away.
            s.loaded = true;
            AdRaise::Loaded(kind, unit);
        }
    });
}

// Needs an ad in the slot; both callers check that. The slot is emptied before the events, so a
// listener sees no ad on screen and may show the next one. The reward goes first, so by the time
// of Hidden a listener knows whether it was earned.
void Hide(bool rewardEarned) {
    auto ad = std::move(*S().showing);
    S().showing.reset();
    if (rewardEarned) AdRaise::RewardReceived(ad.kind, ad.unit);
    AdRaise::Hidden(ad.kind, ad.unit);
}

void Show(Kind kind, const std::string& unit, const std::string& placement) {
    // Refusing here, before the unit is touched, keeps a loaded ad available for a later show.
    if (S().showing) {
        AdRaise::DisplayFailed(kind, unit, AdErrorCode::AdAlreadyShowing);
        return;
    }
    if (!IsReady(kind, unit)) {
        AdRaise::DisplayFailed(kind, unit, AdErrorCode::AdNotReady);
        return;
    }
    UnitOf(kind, unit).loaded = false;  // a shown ad is used up
    const auto& settings = AdMediationSdk::Settings();
    // The unit is already used up at this point, so an ad that fails to display needs a new load
    // as well.
    if (Draw(settings.displayFailShare)) {
        Later(0, [kind, unit] { AdRaise::DisplayFailed(kind, unit, AdErrorCode::DisplayFailed); });
        return;
    }
    long token = S().nextToken++;
    // The slot is taken before the ad appears, so a second Show in the same frame is refused with
    // AdAlreadyShowing.
    S().showing = ShowingAd{unit, placement, kind, token};
    // Length and `byItself` are copied now, so a Configure call during the ad does not change how
    // this one ends.
    double length = kind == Kind::Rewarded ? settings.rewardedSeconds : settings.interstitialSeconds;
    bool byItself = settings.completeByItself;
    // If ad 1 is closed before this runs and ad 2 is shown, the callback of ad 1 finds token 2 in
    // the slot and leaves it alone.
    Later(0, [token, length, byItself] {
        auto& showing = S().showing;
        if (!showing || showing->token != token) return;  // closed before it appeared
        showing->displayed = true;
        AdRaise::Displayed(showing->kind, showing->unit);
        // A Displayed listener may have closed this ad or shown another, so the slot is looked up
        // and checked again.
        if (S().showing && S().showing->token == token) AdRaise::RevenuePaid(S().showing->kind, S().showing->unit);
        // The length counts from the moment the ad appears, not from the Show call. If the ad has
        // been closed meanwhile, the token check makes the timer do nothing.
        if (byItself)
            Later(length, [token] {
                if (S().showing && S().showing->token == token) AdMediationSdk::CompleteShowingAd();
            });
    });
}

}  // namespace

const char* AdErrorCodeName(AdErrorCode code) {
    switch (code) {
        case AdErrorCode::NoFill: return "NoFill";
        case AdErrorCode::NetworkError: return "NetworkError";
        case AdErrorCode::AdNotReady: return "AdNotReady";
        case AdErrorCode::AdAlreadyShowing: return "AdAlreadyShowing";
        case AdErrorCode::DisplayFailed: return "DisplayFailed";
        case AdErrorCode::NotInitialized: return "NotInitialized";
    }
    return "Unspecified";
}

void AdMediationSdk::SetSdkKey(const std::string& sdkKey) { S().sdkKey = sdkKey; }
bool AdMediationSdk::HasSdkKey() { return !S().sdkKey.empty(); }

void AdMediationSdk::InitializeSdk() {
    if (S().initialized || S().initializing) return;
    S().initializing = true;
    Later(0, [] {
        S().initializing = false;
        // Set before the signal, so a listener can load ads from its handler without getting
        // NotInitialized.
        S().initialized = true;
        InitializedSignal()();
    });
}

bool AdMediationSdk::IsInitialized() { return S().initialized; }
Event<>& AdMediationSdk::SdkInitialized() { return InitializedSignal(); }

AdUnitEvents& AdMediationSdk::InterstitialEvents() { return S().interstitialEvents; }
AdUnitEvents& AdMediationSdk::RewardedEvents() { return S().rewardedEvents; }
AdUnitEvents& AdMediationSdk::BannerEvents() { return S().bannerEvents; }

void AdMediationSdk::LoadInterstitial(const std::string& unit) { Load(Kind::Interstitial, unit); }
bool AdMediationSdk::IsInterstitialReady(const std::string& unit) { return IsReady(Kind::Interstitial, unit); }
void AdMediationSdk::ShowInterstitial(const std::string& unit, const std::string& placement) {
    Show(Kind::Interstitial, unit, placement);
}
void AdMediationSdk::LoadRewardedAd(const std::string& unit) { Load(Kind::Rewarded, unit); }
bool AdMediationSdk::IsRewardedAdReady(const std::string& unit) { return IsReady(Kind::Rewarded, unit); }
void AdMediationSdk::ShowRewardedAd(const std::string& unit, const std::string& placement) {
    Show(Kind::Rewarded, unit, placement);
}

// The position is stored even when Load returns early, so a repeated call moves a loaded banner
// without loading it again. Visibility is left to ShowBanner.
void AdMediationSdk::CreateBanner(const std::string& unit, BannerPosition position) {
    S().banners[unit].position = position;
    Load(Kind::Banner, unit);
}
void AdMediationSdk::SetBannerBackgroundColor(const std::string& unit, Color color) { S().banners[unit].background = color; }
void AdMediationSdk::ShowBanner(const std::string& unit) { S().banners[unit].visible = true; }
void AdMediationSdk::HideBanner(const std::string& unit) { S().banners[unit].visible = false; }
// find() is used so that a query creates no entry. The answer is the flag set by ShowBanner and
// HideBanner, whatever the load state.
bool AdMediationSdk::IsBannerShowing(const std::string& unit) {
    auto it = S().banners.find(unit);
    return it != S().banners.end() && it->second.visible;
}

bool AdMediationSdk::IsShowingAd() { return S().showing.has_value(); }
std::string AdMediationSdk::ShowingPlacement() { return S().showing ? S().showing->placement : std::string(); }

// Reached from the ad's own timer as well as from callers; only a rewarded ad earns the reward.
void AdMediationSdk::CompleteShowingAd() {
    if (!S().showing) return;
    Hide(S().showing->kind == Kind::Rewarded);
}

void AdMediationSdk::CloseShowingAd() {
    if (S().showing) Hide(false);
}

// The ad stays in the slot, so repeated clicks each raise Clicked.
void AdMediationSdk::ClickShowingAd() {
    if (S().showing) AdRaise::Clicked(S().showing->kind, S().showing->unit);
}

// Loading goes through Configure so that the generator has the configured seed before the first
// draw.
const AdSimulatorSettings& AdMediationSdk::Settings() {
    if (!S().settings) Configure(AdSimulatorSettings::Load());
    return *S().settings;
}

// Reseeding restarts the draws, so applying the same settings again repeats the same sequence of
// failures.
void AdMediationSdk::Configure(const AdSimulatorSettings& settings) {
    S().settings = settings;
    S().rng.seed(settings.seed);
}

}  // namespace engine
