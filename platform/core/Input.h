#pragma once
// Input: keys, game controller buttons and the pointer (mouse or one touch),
// as of this frame.
// Backends (the window, scripted runs, tests) feed events between frames;
// "down"/"up" flags hold for the frame that follows and are cleared at its end.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    Space, Return, Escape, Tab, Backspace, Backquote,
    Left, Right, Up, Down,
    LeftShift, RightShift, LeftCtrl, RightCtrl,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    // Game controller buttons, by their place on a standard pad (A is the
    // bottom face button); the window feeds them like keys.
    PadA, PadB, PadX, PadY, PadBack, PadGuide, PadStart, PadLeftStick, PadRightStick,
    PadLeftShoulder, PadRightShoulder, PadUp, PadDown, PadLeft, PadRight,
    Count
};

// "A", "Space", "F1", "Backquote", "PadA"... ; Key::None when unknown.
Key KeyFromName(const std::string& name);
std::string KeyName(Key key);
// A game controller button rather than a keyboard key.
bool IsPadButton(Key key);

// One call of the feeding operations below, as a recorder of the run sees it
// (ReplayRecorder): before the key capture, with where it came from.
struct InputFeed {
    enum class Kind { KeyDown, KeyUp, PointerMove, PointerDown, PointerUp };
    Kind kind = Kind::KeyDown;
    Key key = Key::None;
    Vec2 position;
    bool polled = false;  // fed by an input source at a frame's start; else between frames (the window)
};

// Something that feeds input at the start of every frame (a script, a bot).
class InputSource {
public:
    virtual ~InputSource() = default;
    virtual void Poll(class Input& input) = 0;
};

class Input {
public:
    bool GetKey(Key k) const { return _held[Index(k)]; }
    bool GetKeyDown(Key k) const { return _down[Index(k)]; }
    bool GetKeyUp(Key k) const { return _up[Index(k)]; }
    bool AnyKeyDown() const;
    // A key or button went down or up this frame.
    bool AnyKeyChanged() const { return _keyChanged; }

    Vec2 PointerPosition() const { return _pointer; }  // window pixels, origin top-left
    bool PointerHeld() const { return _pointerHeld; }
    bool PointerPressed() const { return _pointerPressed; }   // went down this frame
    bool PointerReleased() const { return _pointerReleased; } // went up this frame

    // Feeding.
    void PressKey(Key k);
    void ReleaseKey(Key k);
    void MovePointer(Vec2 position);
    void PressPointer(Vec2 position);
    void ReleasePointer(Vec2 position);

    // While set, every key that goes down is first offered to `capture`; when
    // it answers true the key is taken: it is neither held nor down for
    // anyone else, and its release goes unseen. Pad buttons are offered too.
    void SetCapture(std::function<bool(Key)> capture) { _capture = std::move(capture); }
    bool Capturing() const { return static_cast<bool>(_capture); }

    // Told of every feeding call, in order; one observer at a time, none to stop.
    void SetFeedObserver(std::function<void(const InputFeed&)> observer) { _observer = std::move(observer); }

    void AddSource(std::shared_ptr<InputSource> source) { _sources.push_back(std::move(source)); }
    void RemoveSource(const std::shared_ptr<InputSource>& source);

    void PollSources();  // start of frame
    // Inside PollSources: an input source is feeding (a recorder stamps what
    // happens now as the frame's start).
    bool Polling() const { return _polling; }
    void EndFrame();     // end of frame

private:
    static std::size_t Index(Key k) { return static_cast<std::size_t>(k); }
    static constexpr std::size_t N = static_cast<std::size_t>(Key::Count);
    std::array<bool, N> _held{}, _down{}, _up{};
    bool _keyChanged = false;
    Vec2 _pointer{};
    bool _pointerHeld = false, _pointerPressed = false, _pointerReleased = false;
    std::vector<std::shared_ptr<InputSource>> _sources;
    std::function<bool(Key)> _capture;
    std::function<void(const InputFeed&)> _observer;
    bool _polling = false;
    void Observe(InputFeed::Kind kind, Key key, Vec2 position) {
        if (_observer) _observer(InputFeed{kind, key, position, _polling});
    }
};

// Replays input at given frames counted from when it is added; used by
// headless runs and tests.
class ScriptedInputSource : public InputSource {
public:
    void TapKey(Key k, long afterFrames = 0);            // down, then up one frame later
    void HoldKey(Key k, long afterFrames, long forFrames);
    void TapPointer(Vec2 position, long afterFrames = 0);
    void At(long afterFrames, std::function<void(Input&)> action);
    bool Finished() const { return _events.empty(); }
    void Poll(Input& input) override;

private:
    struct Ev {
        long frame;
        std::function<void(Input&)> action;
    };
    long _frame = 0;
    std::vector<Ev> _events;
};

}  // namespace engine
