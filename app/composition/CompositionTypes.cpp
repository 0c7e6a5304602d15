/*
 * Forwards to one registration function per component, so each type's field list stays beside its
 * own code.
 */
#include "app/composition/CompositionTypes.h"

void RegisterCompositionTypes() {
    RegisterGameSceneContextTypes();
    RegisterCoreServicesInstallerTypes();
    RegisterGameInstallerTypes();
    RegisterJoystickInstallerTypes();
    RegisterOnScreenJoystickTypes();
    RegisterFightHapticCuesTypes();
}
