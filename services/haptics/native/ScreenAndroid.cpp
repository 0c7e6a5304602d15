/*
 * Resolves the Java screen activity once and shares its handle among all instances.
 */
#include "services/haptics/native/ScreenAndroid.h"

#include "platform/native/NativeBridge.h"

namespace Halvorn::Native {

ScreenAndroid::ScreenAndroid() { Instance(); }

const engine::NativeRef& ScreenAndroid::Instance() {
    if (!_resolved) {
        // Marked before the lookup, so a failure is not retried.
        _resolved = true;
        _class = engine::NativeBridge::FindClass(ActivityClass);
        _instance = engine::NativeBridge::CallStaticObject(_class, "Instance", ActivityClass);
    }
    return _instance;
}

}  // namespace Halvorn::Native
