#pragma once
#include <optional>
#include <string>

#include "services/analytics/GAProgression.h"

namespace Halvorn::Analytics {

// The analytics service's SDK as the provider uses it. The wrapper does not
// check whether the SDK is ready.
class IGameAnalyticsWrapper {
public:
    virtual ~IGameAnalyticsWrapper() = default;
    virtual void Instantiate(const std::string& customUserId) = 0;
    virtual void SendProgressEvent(GAProgression status, const std::string& progress,
                                   std::optional<int> score = std::nullopt) = 0;
    virtual void SendDesignEvent(const std::string& eventName, std::optional<float> eventValue = std::nullopt) = 0;
};

}  // namespace Halvorn::Analytics
