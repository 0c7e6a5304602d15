/*
 * Carries out the provider's requests on the analytics SDK. Instantiate makes sure a scene object
 * holds the SDK component and must run before the send methods, which pass straight to static SDK
 * calls.
 */
#include "services/analytics/GameAnalyticsWrapper.h"

#include "platform/core/Find.h"
#include "platform/core/SceneObject.h"
#include "platform/sdk/AnalyticsSdk.h"

namespace Halvorn::Analytics {

void GameAnalyticsWrapper::Instantiate(const std::string& customUserId) {
    // Reusing a component that is already loaded keeps a repeated call from creating a second SDK
    // object.
    if (auto* sdk = engine::FindComponent<engine::AnalyticsSdk>()) {
        sdk->Object().SetName("GameAnalytics");
    } else {
        auto& object = engine::SceneObject::Create("GameAnalytics");
        object.AddComponent<engine::AnalyticsSdk>();
        object.SetActive(true);
    }
    // The id is set before the SDK starts, so it is in place when Initialize runs.
    engine::AnalyticsSdk::SetCustomId(customUserId);
    engine::AnalyticsSdk::Initialize();
}

void GameAnalyticsWrapper::SendProgressEvent(GAProgression status, const std::string& progress,
                                             std::optional<int> score) {
    // The status is converted by number, so Start 1, Complete 2 and Fail 3 must match the SDK's
    // values; renumbering one enum alone would mislabel events without a compile error.
    engine::AnalyticsSdk::AddProgressionEvent(static_cast<engine::AnalyticsSdk::ProgressionStatus>(status), progress,
                                              score);
}

void GameAnalyticsWrapper::SendDesignEvent(const std::string& eventName, std::optional<float> eventValue) {
    engine::AnalyticsSdk::AddDesignEvent(eventName, eventValue);
}

}  // namespace Halvorn::Analytics
