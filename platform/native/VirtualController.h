#pragma once
// VirtualController: a software game controller that the desktop treats as
// a plugged-in one, for trying controller features (rumble) without a
// device and for tests. It is connected while the object lives.
//
// The rumble it receives is reported to the callback as the motors'
// strength (0-0xFFFF; 0 when a rumble ends, stopped or timed out). SDL ends
// a rumble on its own when its duration has passed, noticed at the next
// controller update (Update, or the run loop's event pumping).
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/Input.h"

namespace engine {

class VirtualController {
public:
    using RumbleCallback = std::function<void(std::uint16_t lowMotor, std::uint16_t highMotor)>;

    explicit VirtualController(RumbleCallback onRumble = {});
    ~VirtualController();
    VirtualController(const VirtualController&) = delete;
    VirtualController& operator=(const VirtualController&) = delete;

    bool Attached() const { return _deviceIndex >= 0; }
    void SetOnRumble(RumbleCallback onRumble);
    // Holds or lets go of a button (a Pad key); false when not attached or not a
    // Pad key. The controller layer sees it at its next update (event pumping).
    bool SetButton(Key padButton, bool down);
    // Lets the controller subsystem look at devices and end timed-out rumbles.
    static void Update();

private:
    struct State;
    int _deviceIndex = -1;
    long _instanceId = -1;
    std::unique_ptr<State> _state;
};

}  // namespace engine
