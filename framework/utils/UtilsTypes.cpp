/*
 * Gathers the utility library's separate record registrations into one call.
 */
#include "framework/utils/UtilsTypes.h"

void RegisterUtilsTypes() {
    RegisterIntervalTypes();
    RegisterSceneObjectPoolTypes();
}
