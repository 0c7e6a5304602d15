/*
 * Starts the social SDK and sets up the one AnalyticsManager for the container. The two jobs are
 * independent: OnCreate deals only with the SDK, InstallBindings only with the manager and the
 * user id.
 */
#include "services/analytics/AnalyticsInstaller.h"

#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/sdk/SocialSdk.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AnalyticsSettings.h"
#include "services/analytics/GameAnalyticsWrapper.h"
#include "services/analytics/UserIdManager.h"

namespace Halvorn::Analytics {

void AnalyticsInstaller::OnCreate() {
    // An SDK that is already running is not initialised again; only the activation is reported.
    if (engine::SocialSdk::IsInitialized()) {
        engine::SocialSdk::ActivateApp();
        return;
    }
    // The callback captures nothing, so it does not depend on this installer still existing.
    engine::SocialSdk::Init([] {
        if (engine::SocialSdk::IsInitialized()) engine::SocialSdk::ActivateApp();
        else if (AnalyticsSettings::Instance().LoggingEnabled())
            engine::Log::Warning("HALVORN ANALYTICS: Failed to Initialize the Facebook SDK");
    });
}

void AnalyticsInstaller::InstallBindings(engine::Container& container) {
    const AnalyticsSettings& settings = AnalyticsSettings::Instance();
    _analyticsManager = std::make_shared<AnalyticsManager>(settings, std::make_shared<GameAnalyticsWrapper>());
    container.Bind<AnalyticsManager>().FromInstance(_analyticsManager);
    UserIdManager userIdManager;
    // Initialising also replays reports queued earlier.
    _analyticsManager->HalvornInitialize(true, userIdManager.GetUserId());
}

}  // namespace Halvorn::Analytics
