/*
 * Opens an SDL window, chooses a drawing backend for it and turns SDL's event queue into key
 * presses, pointer moves, focus changes and resize notices. The constructor builds subsystems,
 * window, SDL renderer and engine renderer in that order, and the destructor releases the engine
 * renderer first. PumpEvents drains the queue: an event passes the window's own handling, then the
 * raw listeners, and reaches Input only if neither took it. State holds the SDL handles and the
 * last windowed geometry, and converts mouse and finger positions to output pixels.
 */
#include "platform/render/Window.h"

#include <SDL.h>

#include <algorithm>

#include "platform/core/AppFocus.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/RasterRenderer.h"
#include "platform/render/SdlRenderer.h"

namespace engine {

namespace {

// Maps letters, digits and function keys by offset: SDLK_c is SDLK_a + 2 and so becomes Key::A +
// 2. This holds only while the Key enumerators of each run stay consecutive and in SDL's order.
// Unmapped keys give Key::None, which PumpEvents skips.
Key KeyFromSdl(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN: case SDLK_KP_ENTER: return Key::Return;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_TAB: return Key::Tab;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_BACKQUOTE: return Key::Backquote;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LSHIFT: return Key::LeftShift;
        case SDLK_RSHIFT: return Key::RightShift;
        case SDLK_LCTRL: return Key::LeftCtrl;
        case SDLK_RCTRL: return Key::RightCtrl;
        default: return Key::None;
    }
}

// Controller buttons share the Key type with the keyboard, so Input receives both through PressKey
// and ReleaseKey. Unlisted buttons give Key::None and are ignored.
Key PadFromSdl(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return Key::PadA;
        case SDL_CONTROLLER_BUTTON_B: return Key::PadB;
        case SDL_CONTROLLER_BUTTON_X: return Key::PadX;
        case SDL_CONTROLLER_BUTTON_Y: return Key::PadY;
        case SDL_CONTROLLER_BUTTON_BACK: return Key::PadBack;
        case SDL_CONTROLLER_BUTTON_GUIDE: return Key::PadGuide;
        case SDL_CONTROLLER_BUTTON_START: return Key::PadStart;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return Key::PadLeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return Key::PadRightStick;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return Key::PadLeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return Key::PadRightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return Key::PadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Key::PadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Key::PadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Key::PadRight;
        default: return Key::None;
    }
}

}  // namespace

struct Window::State {
    SDL_Window* window = nullptr;
    SDL_Renderer* sdlRenderer = nullptr;
    std::unique_ptr<Renderer> renderer;
    std::vector<std::pair<long, RawListener>> listeners;
    long nextListener = 1;
    bool videoInit = false;
    bool controllersInit = false;
    std::vector<SDL_GameController*> controllers;
    bool touchActive = false;
    SDL_FingerID finger = 0;
    SizeI windowedSize{540, 960};  // the size outside fullscreen
    int windowedX = 0, windowedY = 0;
    // Updates the saved geometry only while the window is in its normal state. In fullscreen,
    // minimised or maximised the earlier values stay, so there is still a size and position to go
    // back to.
    void RememberWindowed() {
        if (SDL_GetWindowFlags(window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)) return;
        SDL_GetWindowSize(window, &windowedSize.w, &windowedSize.h);
        SDL_GetWindowPosition(window, &windowedX, &windowedY);
    }

    // Window points -> output pixels.
    Vec2 ToOutput(float x, float y) const {
        // With high DPI a window 540 points wide may have 1080 output pixels, so x 100 becomes 100
        // * 1080 / 540 = 200. The divisor is held to at least 1 in case the window has no size.
        int ww = 1, wh = 1, ow = 1, oh = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        SDL_GetRendererOutputSize(sdlRenderer, &ow, &oh);
        return {x * static_cast<float>(ow) / std::max(1, ww), y * static_cast<float>(oh) / std::max(1, wh)};
    }
    Vec2 FingerToOutput(float nx, float ny) const {
        // SDL gives finger positions as fractions of the window: 0.5 across 1080 pixels is 540.
        int ow = 1, oh = 1;
        SDL_GetRendererOutputSize(sdlRenderer, &ow, &oh);
        return {nx * static_cast<float>(ow), ny * static_cast<float>(oh)};
    }
};

// Throws WindowError when video, window or renderer cannot be had. A constructor that throws does
// not get its destructor run, so each failure path undoes the earlier steps itself before
// throwing; a new step added here needs the same care.
Window::Window(const WindowSettings& settings) : _state(std::make_unique<State>()) {
    // Works together with the SDL_Quit in ~Window: with this hint SDL closes its desktop-bus
    // connection there.
    SDL_SetHint("SDL_SHUTDOWN_DBUS_ON_QUIT", "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw WindowError(std::string("Cannot start the video system: ") + SDL_GetError());
    _state->videoInit = true;
    // Touches feed the pointer themselves; SDL's mouse copies of them would double every tap.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Controllers plugged in now or later announce themselves with an "added" event.
    _state->controllersInit = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!_state->controllersInit) Log::Info(std::string("No game controller support: ") + SDL_GetError());

    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    const int x = settings.centred ? static_cast<int>(SDL_WINDOWPOS_CENTERED) : settings.x;
    const int y = settings.centred ? static_cast<int>(SDL_WINDOWPOS_CENTERED) : settings.y;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    _state->window = SDL_CreateWindow(settings.title.c_str(), x, y,
                                      std::max(1, settings.width), std::max(1, settings.height), flags);
    if (!_state->window) {
        // Copied first, because the cleanup calls below may replace SDL's error text.
        std::string err = SDL_GetError();
        if (_state->controllersInit) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        _state->controllersInit = false;
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        _state->videoInit = false;
        throw WindowError("Cannot open the window: " + err);
    }

    Uint32 rflags = SDL_RENDERER_TARGETTEXTURE;
    if (settings.vsync) rflags |= SDL_RENDERER_PRESENTVSYNC;
    // Hardware is tried first unless software was asked for; if that fails, the software renderer
    // below is the fallback.
    if (!settings.software) _state->sdlRenderer = SDL_CreateRenderer(_state->window, -1, rflags | SDL_RENDERER_ACCELERATED);
    if (!_state->sdlRenderer)
        _state->sdlRenderer = SDL_CreateRenderer(_state->window, -1, rflags | SDL_RENDERER_SOFTWARE);
    if (!_state->sdlRenderer) {
        std::string err = SDL_GetError();
        SDL_DestroyWindow(_state->window);
        if (_state->controllersInit) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        _state->controllersInit = false;
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        _state->videoInit = false;
        throw WindowError("Cannot make a renderer for the window: " + err);
    }
    // SDL's own software renderer only presents: our rasteriser draws the frame.
    SDL_RendererInfo info{};
    // Goes by what SDL actually made, not by settings.software, so a fallback gets the rasteriser
    // too. If the query fails, the SDL backend is used.
    const bool software = SDL_GetRendererInfo(_state->sdlRenderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    if (software)
        _state->renderer = std::make_unique<RasterRenderer>(_state->sdlRenderer);
    else
        _state->renderer = std::make_unique<SdlRenderer>(_state->sdlRenderer);
    // Taken from the settings first, because RememberWindowed does nothing for a window opened
    // fullscreen; for a normal one it replaces them with the real values.
    _state->windowedSize = {std::max(1, settings.width), std::max(1, settings.height)};
    _state->RememberWindowed();
    SizeI out = _state->renderer->OutputSize();
    Log::Info("Window " + std::to_string(out.w) + "x" + std::to_string(out.h) + " on the " +
              _state->renderer->BackendName() + " renderer");
}

// Each step needs the later ones undone after it: the engine renderer releases its textures
// through the SDL renderer, which draws into the window, and controllers are closed before their
// subsystem stops.
Window::~Window() {
    _state->renderer.reset();
    if (_state->sdlRenderer) SDL_DestroyRenderer(_state->sdlRenderer);
    if (_state->window) SDL_DestroyWindow(_state->window);
    for (SDL_GameController* c : _state->controllers) SDL_GameControllerClose(c);
    _state->controllers.clear();
    if (_state->controllersInit) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (_state->videoInit) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    // The last user of SDL shuts it down whole, desktop-bus connection
    // included, so nothing it opened outlives the window.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

Renderer& Window::GetRenderer() { return *_state->renderer; }

// In window points, which can differ from the pixels of OutputSize on a high-DPI display.
SizeI Window::Size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(_state->window, &w, &h);
    return {w, h};
}

SizeI Window::OutputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_state->sdlRenderer, &w, &h);
    return {w, h};
}

void Window::SetTitle(const std::string& title) { SDL_SetWindowTitle(_state->window, title.c_str()); }

bool Window::IsFullscreen() const { return (SDL_GetWindowFlags(_state->window) & SDL_WINDOW_FULLSCREEN) != 0; }

void Window::SetFullscreen(bool fullscreen) {
    if (fullscreen == IsFullscreen()) return;
    // Must come before the switch: once fullscreen, RememberWindowed no longer records anything.
    if (fullscreen) _state->RememberWindowed();
    if (SDL_SetWindowFullscreen(_state->window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::Warning(std::string("Cannot switch fullscreen: ") + SDL_GetError());
}

// Size and position are those of the windowed state even while fullscreen, and the last field
// tells which mode is on, so a caller can restore both.
WindowPlacement Window::Placement() const {
    _state->RememberWindowed();
    return {_state->windowedX, _state->windowedY, _state->windowedSize.w, _state->windowedSize.h, IsFullscreen()};
}

long Window::AddRawEventListener(RawListener listener) {
    // Ids start at 1 and are not reused, so removing the same id a second time does nothing.
    long id = _state->nextListener++;
    _state->listeners.emplace_back(id, std::move(listener));
    return id;
}

void Window::RemoveRawEventListener(long id) {
    std::erase_if(_state->listeners, [id](const auto& l) { return l.first == id; });
}

void* Window::NativeWindow() const { return _state->window; }
void* Window::NativeRenderer() const { return _state->sdlRenderer; }

// Empties the queue and returns false once a quit was seen. A `continue` ends an event's journey:
// quit, size changes and the first press of F11 do not reach the listeners, while other window
// events and the app focus events are acted on here and still passed on.
bool Window::PumpEvents(Input& input) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) {
            // The engine is told once, even if several quit events arrive.
            if (!_quitSeen && Engine::Exists()) Engine::Current().Quit();
            _quitSeen = true;
            continue;
        }
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            _state->RememberWindowed();
            _resized.Raise(OutputSize());
            continue;
        }
        if (e.type == SDL_WINDOWEVENT) {
            switch (e.window.event) {
                case SDL_WINDOWEVENT_MOVED: _state->RememberWindowed(); break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED: AppFocus::Set(false); break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED: AppFocus::Set(true); break;
                default: break;
            }
        }
        if (e.type == SDL_APP_WILLENTERBACKGROUND || e.type == SDL_APP_DIDENTERBACKGROUND) AppFocus::Set(false);
        if (e.type == SDL_APP_DIDENTERFOREGROUND) AppFocus::Set(true);
        // Auto-repeat is excluded, or holding F11 would flip the mode back and forth.
        if (e.type == SDL_KEYDOWN && !e.key.repeat && e.key.keysym.sym == SDLK_F11) {
            SetFullscreen(!IsFullscreen());
            continue;
        }
        bool consumed = false;
        auto listeners = _state->listeners;  // a listener may remove itself
        // fn is called before `consumed` is tested, so every listener sees the event even after
        // another took it; with the operands swapped, the || would skip the rest. As the loop runs
        // over the copy, a listener removed during it still gets the current event.
        for (auto& [id, fn] : listeners) consumed = fn(&e) || consumed;
        if (consumed) continue;

        switch (e.type) {
            case SDL_KEYDOWN:
                // A held key counts as one press until its key-up.
                if (!e.key.repeat) {
                    Key k = KeyFromSdl(e.key.keysym.sym);
                    if (k != Key::None) input.PressKey(k);
                }
                break;
            case SDL_KEYUP: {
                Key k = KeyFromSdl(e.key.keysym.sym);
                if (k != Key::None) input.ReleaseKey(k);
                break;
            }
            case SDL_CONTROLLERDEVICEADDED:
                // Here `which` is a device index. In the removal event it is an instance id, hence
                // the lookup through the joystick there. A controller that fails to open is
                // skipped.
                if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) {
                    _state->controllers.push_back(c);
                    Log::Info(std::string("Game controller connected: ") + (SDL_GameControllerName(c) ? SDL_GameControllerName(c) : "unnamed"));
                }
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                std::erase_if(_state->controllers, [&](SDL_GameController* c) {
                    if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) != e.cdevice.which) return false;
                    SDL_GameControllerClose(c);
                    return true;
                });
                break;
            case SDL_CONTROLLERBUTTONDOWN: {
                Key k = PadFromSdl(e.cbutton.button);
                if (k != Key::None) input.PressKey(k);
                break;
            }
            case SDL_CONTROLLERBUTTONUP: {
                Key k = PadFromSdl(e.cbutton.button);
                if (k != Key::None) input.ReleaseKey(k);
                break;
            }
            case SDL_MOUSEMOTION:
                // Skips mouse events SDL makes from touches, which the finger cases already
                // handle.
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    input.MovePointer(_state->ToOutput(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    input.PressPointer(_state->ToOutput(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    input.ReleasePointer(_state->ToOutput(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                break;
            // One finger drives the pointer; further fingers are ignored until it lifts.
            case SDL_FINGERDOWN:
                if (!_state->touchActive) {
                    _state->touchActive = true;
                    _state->finger = e.tfinger.fingerId;
                    input.PressPointer(_state->FingerToOutput(e.tfinger.x, e.tfinger.y));
                }
                break;
            case SDL_FINGERMOTION:
                if (_state->touchActive && e.tfinger.fingerId == _state->finger)
                    input.MovePointer(_state->FingerToOutput(e.tfinger.x, e.tfinger.y));
                break;
            case SDL_FINGERUP:
                // With fingers 1 and 2 down, lifting 2 changes nothing. After 1 lifts, 2 still
                // does not drive the pointer, since only a new finger-down event stores an id.
                if (_state->touchActive && e.tfinger.fingerId == _state->finger) {
                    _state->touchActive = false;
                    input.ReleasePointer(_state->FingerToOutput(e.tfinger.x, e.tfinger.y));
                }
                break;
            default: break;
        }
    }
    return !_quitSeen;
}

}  // namespace engine
