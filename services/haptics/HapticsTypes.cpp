/*
 * Gathers the separate haptics registrations into one call for start-up.
 */
#include "services/haptics/HapticsTypes.h"

void RegisterHapticsTypes() {
    RegisterHapticsComponentTypes();
    RegisterHapticToggleButtonTypes();
    RegisterUIHapticPopulatorTypes();
    RegisterHapticHookAction();
}
