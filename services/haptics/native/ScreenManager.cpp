/*
 * Creates the Android screen implementation on every platform, without a platform check.
 */
#include "services/haptics/native/ScreenManager.h"

#include "services/haptics/native/ScreenAndroid.h"

namespace Halvorn::Native {

ScreenManager::ScreenManager() : _screenNative(std::make_unique<ScreenAndroid>()) {}

}  // namespace Halvorn::Native
