/*
 * Runs the two launch registrations in turn, analytics installer first.
 */
#include "game/launch/LaunchTypes.h"

void RegisterLaunchTypes() {
    RegisterAnalyticsInstallerContentTypes();
    RegisterCameraCutTypes();
}
