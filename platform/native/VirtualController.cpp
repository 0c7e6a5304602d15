/*
 * Attaches a virtual SDL game controller on construction and detaches it on destruction. SDL sends
 * rumble to OnRumble, which forwards it to the stored callback, while button presses go the other
 * way through SetButton. The instance id ties these calls to the right device, since indexes
 * change. If the constructor fails at some step, the device index stays negative and SetButton
 * returns false.
 */
#include "platform/native/VirtualController.h"

#include <SDL.h>

#include <string>

#include "platform/core/Log.h"

namespace engine {

// Lives on the heap so that the address of onRumble, which SDL holds as userdata, stays the same
// for the controller's lifetime.
struct VirtualController::State {
    RumbleCallback onRumble;
    bool subsystem = false;
    SDL_Joystick* joystick = nullptr;  // opened for setting buttons
};

namespace {

// The callback is looked up at each rumble, so one replaced through SetOnRumble takes effect
// without attaching again. An empty callback is skipped, and 0 reports success to SDL either way.
int OnRumble(void* userdata, Uint16 low, Uint16 high) {
    auto* callback = static_cast<VirtualController::RumbleCallback*>(userdata);
    if (*callback) (*callback)(low, high);
    return 0;
}

}  // namespace

VirtualController::VirtualController(RumbleCallback onRumble) : _state(std::make_unique<State>()) {
    _state->onRumble = std::move(onRumble);
#if SDL_VERSION_ATLEAST(2, 24, 0)
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warning(std::string("Virtual controller unavailable: ") + SDL_GetError());
        return;
    }
    // Noted so that the destructor gives back exactly the one subsystem reference taken here; SDL
    // counts them.
    _state->subsystem = true;
    SDL_VirtualJoystickDesc desc;
    SDL_zero(desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    // A full standard pad, so the controller layer maps it without a mapping entry.
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Zan virtual controller";
    desc.userdata = &_state->onRumble;
    desc.Rumble = OnRumble;
    _deviceIndex = SDL_JoystickAttachVirtualEx(&desc);
    if (_deviceIndex < 0) {
        Log::Warning(std::string("Virtual controller unavailable: ") + SDL_GetError());
        return;
    }
    _instanceId = SDL_JoystickGetDeviceInstanceID(_deviceIndex);
#else
    Log::Warning("Virtual controller unavailable: SDL is older than 2.24");
#endif
}

VirtualController::~VirtualController() {
#if SDL_VERSION_ATLEAST(2, 24, 0)
    // The handle opened by SetButton is closed before the device behind it is detached.
    if (_state->joystick) SDL_JoystickClose(_state->joystick);
    if (_deviceIndex >= 0 && SDL_WasInit(SDL_INIT_GAMECONTROLLER)) {
        // Device indexes shift as devices come and go; the instance id does not.
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (SDL_JoystickGetDeviceInstanceID(i) == _instanceId) {
                SDL_JoystickDetachVirtual(i);
                break;
            }
        }
        SDL_JoystickUpdate();
    }
    if (_state->subsystem && SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
#endif
}

void VirtualController::SetOnRumble(RumbleCallback onRumble) { _state->onRumble = std::move(onRumble); }

bool VirtualController::SetButton(Key padButton, bool down) {
#if SDL_VERSION_ATLEAST(2, 24, 0)
    if (_deviceIndex < 0 || !IsPadButton(padButton)) return false;
    // The joystick is opened on the first press and kept until destruction, so later calls skip
    // the search.
    if (!_state->joystick) {
        for (int i = 0; i < SDL_NumJoysticks() && !_state->joystick; ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == _instanceId) _state->joystick = SDL_JoystickOpen(i);
        if (!_state->joystick) return false;
    }
    // The Pad keys follow the controller layer's button order.
    int button = static_cast<int>(padButton) - static_cast<int>(Key::PadA);
    // Pins both ends of SDL's button order, because the subtraction above relies on it: PadA gives
    // 0, and the key 14 places later gives the right D-pad button.
    static_assert(SDL_CONTROLLER_BUTTON_A == 0 && SDL_CONTROLLER_BUTTON_DPAD_RIGHT == 14);
    return SDL_JoystickSetVirtualButton(_state->joystick, button, down ? 1 : 0) == 0;
#else
    (void)padButton;
    (void)down;
    return false;
#endif
}

void VirtualController::Update() {
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_GameControllerUpdate();
}

}  // namespace engine
