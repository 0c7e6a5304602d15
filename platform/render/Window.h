#pragma once
// Window: the game's one window and its SDL renderer.
//
// Portrait by default (540x960, 9:16), resizable.
//
// The renderer is SDL's hardware one when the machine has a graphics device
// (vsync on when asked). Without one (a virtual machine, a container, a
// display server in memory), or when the settings ask for it, our own
// rasteriser draws (RasterRenderer) and SDL's software renderer presents:
// on such a machine SDL's "hardware" renderer would be an OpenGL done in
// software itself (Mesa's llvmpipe), no faster and tens of megabytes of
// compiled code and driver memory more. SDL_RENDER_DRIVER, when it names a
// driver, has SDL choose the renderer as it would.
//
// PumpEvents runs between frames: it feeds keys, game controller buttons
// (as the Pad keys; every controller plugged in is opened), the mouse and
// touches (as the pointer) into Input, tracks size changes and turns the
// window's close into Engine::Quit(). It reports the focus (AppFocus): lost
// with the input focus, on minimising and on going to the background; back
// with them. F11 toggles desktop fullscreen.
//
// Pointer positions are in output pixels (the renderer's coordinates), which
// differ from window points on high-density displays.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Input.h"
#include "platform/render/Renderer.h"

namespace engine {

struct WindowSettings {
    std::string title = "Zan";
    int width = 540;
    int height = 960;
    bool resizable = true;
    bool vsync = true;
    bool software = false;  // the software renderer even with a graphics device
    bool hidden = false;    // no visible window (tests, benchmarks)
    bool centred = true;    // else placed at (x, y), in desktop points
    int x = 0, y = 0;
    bool fullscreen = false;  // desktop fullscreen

    // A hidden, fixed-size window on the software renderer, presented as
    // fast as asked: what tools and benchmarks draw into.
    static WindowSettings Offscreen(int width = 540, int height = 960) {
        WindowSettings s;
        s.width = width;
        s.height = height;
        s.resizable = false;
        s.vsync = false;
        s.software = true;
        s.hidden = true;
        return s;
    }
};

// Where the window is, to be put back there on the next launch.
struct WindowPlacement {
    int x = 0, y = 0;
    int width = 540, height = 960;  // window points, outside fullscreen
    bool fullscreen = false;
};

// Opening the window or its renderer failed.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Window {
public:
    explicit Window(const WindowSettings& settings = {});  // throws WindowError
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Renderer& GetRenderer();
    SizeI Size() const;        // window points
    SizeI OutputSize() const;  // renderer pixels
    void SetTitle(const std::string& title);

    bool IsFullscreen() const;
    void SetFullscreen(bool fullscreen);
    // Position and the size outside fullscreen (the size it had before
    // going fullscreen, while fullscreen).
    WindowPlacement Placement() const;

    // Handles every pending event. Returns false once a quit event came.
    bool PumpEvents(Input& input);
    bool QuitSeen() const { return _quitSeen; }

    // Raised (with the new output size) when the window's size changed.
    Event<SizeI>& Resized() { return _resized; }

    // Raw events for backends that read them (the debug overlay). The
    // listener gets each event (an SDL_Event*) before input does; returning
    // true keeps it from the game's input. Called in the order added.
    using RawListener = std::function<bool(const void* sdlEvent)>;
    long AddRawEventListener(RawListener listener);
    void RemoveRawEventListener(long id);

    // For platform backends only: SDL_Window* and SDL_Renderer*.
    void* NativeWindow() const;
    void* NativeRenderer() const;

private:
    struct State;
    std::unique_ptr<State> _state;
    Signal<SizeI> _resized;
    bool _quitSeen = false;
};

}  // namespace engine
