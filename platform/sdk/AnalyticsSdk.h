#pragma once
// AnalyticsSdk: local stand-in for the outside analytics service's SDK.
// Nothing leaves the machine: every progression and design event is appended
// as one JSON object per line to the sink file "analytics-events.jsonl" in
// the persistent data folder, so a developer can see what would have been
// sent:
//   {"kind":"progression","status":"Complete","progression":"3","score":99,
//    "custom_user_id":"...","initialized":true,"time":"2024-05-01T12:00:00"}
//   {"kind":"design","event_id":"ad_shown","value":1.5,...}
// ("score"/"value" only when given). Whether it is initialised and the custom
// id last for one engine. The SDK reads no keys of ours; the
// component marks the SDK's presence in a scene, as the real one does.
#include <optional>
#include <string>

#include "platform/core/Component.h"

namespace engine {

class AnalyticsSdk : public Component {
public:
    static constexpr const char* SinkFileName = "analytics-events.jsonl";

    enum class ProgressionStatus { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };
    static const char* StatusName(ProgressionStatus status);

    static void SetCustomId(const std::string& customUserId);
    static const std::string& CustomId();
    static void Initialize();
    static bool IsInitialized();

    static void AddProgressionEvent(ProgressionStatus status, const std::string& progression,
                                    std::optional<int> score = std::nullopt);
    static void AddDesignEvent(const std::string& eventId, std::optional<float> value = std::nullopt);

    // Full path of the sink file in the current data folder.
    static std::string SinkPath();
};

}  // namespace engine
