#pragma once
// AdSimulatorSettings: how the local ad simulator behind AdMediationSdk
// behaves, from the settings document "Sdk/AdSimulator" (every field optional):
//   "readiness":           "simulated" (loads take loadSeconds and may fail),
//                          "always" (every ad unit is ready at any time) or
//                          "never" (every load fails with NoFill)
//   "loadSeconds":         real seconds one load takes (3)
//   "loadFailShare":       share of simulated loads that fail, 0..1 (0)
//   "displayFailShare":    share of shows that fail to display, 0..1 (0)
//   "rewardedSeconds":     simulated length of a rewarded ad (5)
//   "interstitialSeconds": simulated length of an interstitial (3)
//   "completeByItself":    a shown ad plays to its end by itself after its
//                          length (true); false leaves it on screen until
//                          AdMediationSdk::CompleteShowingAd or CloseShowingAd
//   "seed":                seed of the failure draws, so runs repeat (1)
namespace engine {

struct AdSimulatorSettings {
    enum class Readiness { Simulated, AlwaysReady, NeverReady };

    Readiness readiness = Readiness::Simulated;
    double loadSeconds = 3;
    double loadFailShare = 0;
    double displayFailShare = 0;
    double rewardedSeconds = 5;
    double interstitialSeconds = 3;
    bool completeByItself = true;
    unsigned seed = 1;

    static AdSimulatorSettings Load();
};

}  // namespace engine
