#pragma once
// BrowserVibration: the phone's vibrator as a browser offers it (the
// Vibration API, navigator.vibrate): one buzz for a duration, with no
// amplitude of its own. Browsers without it (and desktops) answer false, and
// so does a page the player has not tapped yet (browsers refuse to vibrate
// before that and warn about it).
//
// Only in the browser build (BrowserVibration.web.cpp); ControllerRumble
// calls it beside the game controllers' rumble.
namespace engine {

class BrowserVibration {
public:
    static bool Vibrate(int durationMs);
};

}  // namespace engine
