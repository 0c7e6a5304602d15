#pragma once
// Event and attribute names for providers that report named events with
// attributes. GameAnalyticsProvider reports progression and design events
// instead and does not use them.
namespace Halvorn::Analytics {

struct EventStrings {
    static constexpr const char* attrCustomUserId = "custom_user_id";
    static constexpr const char* _eventGameStarted = "game_started";
    static constexpr const char* _eventGameCompleted = "game_completed";
    static constexpr const char* _eventGameFailed = "game_failed";
    static constexpr const char* _attrLevelNumber = "level_number";
    static constexpr const char* _attrScore = "score";
    static constexpr const char* _attrEventValue = "event_value";
};

}  // namespace Halvorn::Analytics
