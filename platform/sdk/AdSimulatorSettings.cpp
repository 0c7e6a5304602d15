/*
 * Starts from the struct's default values and overlays the fields of the settings document, so
 * each absent field keeps its default. An unknown readiness word is warned about and treated as
 * simulated.
 */
#include "platform/sdk/AdSimulatorSettings.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/sdk/SdkSettings.h"

namespace engine {

AdSimulatorSettings AdSimulatorSettings::Load() {
    AdSimulatorSettings s;
    auto doc = SdkSettings::Load("Sdk/AdSimulator");
    std::string readiness = doc.String("readiness", "simulated");
    if (readiness == "always") s.readiness = Readiness::AlwaysReady;
    else if (readiness == "never") s.readiness = Readiness::NeverReady;
    else if (readiness != "simulated")
        Log::Warning("SDK settings \"Sdk/AdSimulator\": \"readiness\" must be simulated, always or never; using simulated");
    // Numbers out of range are corrected without a warning: a loadSeconds of -2 becomes 0, which
    // finishes the load on the next frame, and a loadFailShare of 1.5 becomes 1, which makes each
    // simulated load fail.
    auto nonNegative = [](double v) { return std::max(0.0, v); };
    auto share = [](double v) { return std::clamp(v, 0.0, 1.0); };
    s.loadSeconds = nonNegative(doc.Number("loadSeconds", s.loadSeconds));
    s.loadFailShare = share(doc.Number("loadFailShare", s.loadFailShare));
    s.displayFailShare = share(doc.Number("displayFailShare", s.displayFailShare));
    s.rewardedSeconds = nonNegative(doc.Number("rewardedSeconds", s.rewardedSeconds));
    s.interstitialSeconds = nonNegative(doc.Number("interstitialSeconds", s.interstitialSeconds));
    s.completeByItself = doc.Bool("completeByItself", s.completeByItself);
    s.seed = static_cast<unsigned>(nonNegative(doc.Number("seed", s.seed)));
    return s;
}

}  // namespace engine
