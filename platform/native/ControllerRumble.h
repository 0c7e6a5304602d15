#pragma once
// ControllerRumble: the desktop's vibration: the rumble motors of the
// connected game controllers.
//
// Rumble(amplitude, durationMs) starts both motors of every connected
// controller that can rumble, at the amplitude (1-255, the phones' scale)
// mapped onto the motors' 0-0xFFFF range, for the duration; a new rumble
// replaces one still running. With no controller connected it does nothing
// and answers false. In the browser build the phone's vibrator buzzes as
// well, where the browser offers one (BrowserVibration.h), for the duration
// alone. The controller subsystem is started on first use;
// controllers plugged in later are picked up by the next call.
//
// Rumbled() reports every rumble that reached at least one controller, with
// the requested amplitude and duration, for tools and tests: the controller
// layer itself only passes on changes of motor strength, so a repeat of the
// same strength while the last one still runs just extends it there.
// Main thread only.
#include <cstdint>

#include "platform/core/Event.h"

namespace engine {

class ControllerRumble {
public:
    static bool Rumble(int amplitude, int durationMs);
    // Whether a controller that can rumble is connected now.
    static bool Connected();
    // 1-255 onto 0x0101-0xFFFF, evenly (255 -> full strength); values out of
    // range are clamped (0 or less: motors off).
    static std::uint16_t MotorStrength(int amplitude);
    // Closes the opened controllers and releases the controller subsystem.
    static void Shutdown();

    // (amplitude, durationMs), after the controllers got the rumble.
    static Event<int, int>& Rumbled();
};

}  // namespace engine
