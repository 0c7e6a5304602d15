#include "platform/native/ControllerRumble.h"

#include <SDL.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#ifdef __EMSCRIPTEN__
#include "platform/native/BrowserVibration.h"
#endif

namespace engine {

namespace {

bool g_started = false;
bool g_warned = false;

// Never freed: closing controllers while the process shuts down (after SDL
// may have gone) would do more harm than leaving them to the OS.
std::vector<SDL_GameController*>& Opened() {
    static auto* opened = new std::vector<SDL_GameController*>;
    return *opened;
}

Signal<int, int>& RumbledSignal() {
    static auto* signal = new Signal<int, int>;
    return *signal;
}

bool Start() {
    if (g_started && SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return true;
    // SDL was shut down under us (the run loop quits it at exit): its
    // controllers are gone, so the old pointers are dropped, not closed.
    if (g_started) Opened().clear();
    g_started = false;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        if (!g_warned) Log::Warning(std::string("Controller rumble unavailable: ") + SDL_GetError());
        g_warned = true;
        return false;
    }
    g_started = true;
    return true;
}

// Brings the list of opened controllers in line with the connected ones.
void Refresh() {
    SDL_JoystickUpdate();  // notices devices plugged in or out
    auto& opened = Opened();
    std::erase_if(opened, [](SDL_GameController* gc) {
        if (SDL_GameControllerGetAttached(gc)) return false;
        SDL_GameControllerClose(gc);
        return true;
    });
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(i);
        bool known = std::any_of(opened.begin(), opened.end(), [id](SDL_GameController* gc) {
            return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(gc)) == id;
        });
        if (known) continue;
        if (SDL_GameController* gc = SDL_GameControllerOpen(i)) opened.push_back(gc);
    }
}

}  // namespace

std::uint16_t ControllerRumble::MotorStrength(int amplitude) {
    int clamped = std::clamp(amplitude, 0, 255);
    return static_cast<std::uint16_t>(clamped * 0xFFFF / 255);
}

bool ControllerRumble::Rumble(int amplitude, int durationMs) {
    // A zero duration would mean "until stopped" to SDL; nothing is asked for here.
    if (amplitude <= 0 || durationMs <= 0) return false;
    if (!Start()) return false;
    Refresh();
    std::uint16_t strength = MotorStrength(amplitude);
    bool any = false;
    for (SDL_GameController* gc : Opened()) {
        if (SDL_GameControllerRumble(gc, strength, strength, static_cast<Uint32>(durationMs)) == 0) any = true;
    }
#ifdef __EMSCRIPTEN__
    // In a browser the phone's own vibrator buzzes too, where there is one.
    if (BrowserVibration::Vibrate(durationMs)) any = true;
#endif
    if (any) RumbledSignal()(amplitude, durationMs);
    return any;
}

Event<int, int>& ControllerRumble::Rumbled() { return RumbledSignal(); }

bool ControllerRumble::Connected() {
    if (!Start()) return false;
    Refresh();
    return std::any_of(Opened().begin(), Opened().end(),
                       [](SDL_GameController* gc) { return SDL_GameControllerHasRumble(gc) == SDL_TRUE; });
}

void ControllerRumble::Shutdown() {
    if (!g_started) return;
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) {
        for (SDL_GameController* gc : Opened()) SDL_GameControllerClose(gc);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    Opened().clear();
    g_started = false;
}

}  // namespace engine
