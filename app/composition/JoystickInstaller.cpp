/*
 * Makes an existing scene joystick available through the container, which never creates one
 * itself.
 */
#include "app/composition/JoystickInstaller.h"

#include "app/composition/CompositionTypes.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"

void JoystickInstaller::InstallBindings(engine::Container& container) {
    // An empty reference ends only this installer's work; the other installers still run, and
    // nothing is bound under this type here.
    if (!joystick) {
        engine::Log::Warning("JoystickInstaller: no joystick authored; none is registered", &Object());
        return;
    }
    // Not owned: the joystick lives and dies with its scene object.
    container.Bind<OnScreenJoystick>("OnScreenJoystick").FromInstance(joystick.Get());
}

void RegisterJoystickInstallerTypes() {
    engine::RegisterComponent<JoystickInstaller>("JoystickInstaller").Field("joystick", &JoystickInstaller::joystick);
}
