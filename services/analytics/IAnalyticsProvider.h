#pragma once
#include <optional>
#include <string>

namespace Halvorn::Analytics {

// One analytics service as AnalyticsManager sees it. A provider follows the
// manager's event streams from its construction on.
class IAnalyticsProvider {
public:
    virtual ~IAnalyticsProvider() = default;
    // `customUserId` is absent on the publisher path without consent.
    virtual void Initialize(bool consent, const std::optional<std::string>& customUserId) = 0;
};

}  // namespace Halvorn::Analytics
