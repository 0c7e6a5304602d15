#pragma once
// ScreenAndroid: the screen properties of the phone, reached through the
// Java class "com.halvorn.halvornnative.ScreenPropertiesActivity", whose
// static "Instance" (no arguments) yields the activity object. Class and
// object are resolved on first construction, once per process.
#include "platform/native/NativeRef.h"
#include "services/haptics/native/IScreenNative.h"

namespace Halvorn::Native {

class ScreenAndroid : public IScreenNative {
public:
    static constexpr const char* ActivityClass = "com.halvorn.halvornnative.ScreenPropertiesActivity";

    ScreenAndroid();

    // The activity object (empty when it could not be resolved).
    static const engine::NativeRef& Instance();

private:
    static inline engine::NativeRef _class;
    static inline engine::NativeRef _instance;
    static inline bool _resolved = false;
};

}  // namespace Halvorn::Native
