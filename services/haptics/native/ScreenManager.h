#pragma once
// ScreenManager: the front of the screen bridge; holds the Android
// implementation. It offers no operation yet, and the game makes none.
#include <memory>

#include "services/haptics/native/IScreenNative.h"

namespace Halvorn::Native {

class ScreenManager {
public:
    ScreenManager();

private:
    std::unique_ptr<IScreenNative> _screenNative;
};

}  // namespace Halvorn::Native
