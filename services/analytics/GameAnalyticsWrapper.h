#pragma once
// GameAnalyticsWrapper: IGameAnalyticsWrapper on the analytics SDK (here the
// local stand-in engine::AnalyticsSdk, which records events to a file in
// the data folder). The only code that touches the SDK.
#include "services/analytics/IGameAnalyticsWrapper.h"

namespace Halvorn::Analytics {

class GameAnalyticsWrapper : public IGameAnalyticsWrapper {
public:
    // Finds the SDK component in the loaded scenes, or creates the object
    // "GameAnalytics" with one; names its object "GameAnalytics"; then sets
    // the custom user id and starts the SDK. Needs a running engine.
    void Instantiate(const std::string& customUserId) override;
    void SendProgressEvent(GAProgression status, const std::string& progress,
                           std::optional<int> score = std::nullopt) override;
    void SendDesignEvent(const std::string& eventName, std::optional<float> eventValue = std::nullopt) override;
};

}  // namespace Halvorn::Analytics
