// The analytics installer has no authored fields; registering it lets the
// game scene list it with the other installers. A registration of the same
// type under the same name elsewhere replaces this one.
#include "platform/content/TypeRegistry.h"
#include "game/launch/LaunchTypes.h"
#include "services/analytics/AnalyticsInstaller.h"

void RegisterAnalyticsInstallerContentTypes() {
    engine::RegisterComponent<Halvorn::Analytics::AnalyticsInstaller>("AnalyticsInstaller");
}
