#pragma once
// JoystickInstaller: registers the scene's authored on-screen joystick as a
// shared instance. Without one authored, it registers nothing (and says so).
#include "app/composition/OnScreenJoystick.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/di/Installer.h"

class JoystickInstaller : public engine::Component, public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;

    engine::Ref<OnScreenJoystick> joystick;  // authored
};
