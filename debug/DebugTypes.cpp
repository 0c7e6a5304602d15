/*
 * Calls the registration function of each debug component in turn.
 */
#include "debug/DebugTypes.h"

void RegisterDebugTypes() {
    RegisterDebugKeysTypes();
    RegisterDebugModelTogglerTypes();
}
