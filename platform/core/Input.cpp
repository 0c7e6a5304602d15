/*
 * Turns key and pointer events into state that can be asked for during a frame. Each feeding call
 * tells the observer first, then updates what is held, and sets a down, up, pressed or released
 * flag only when that state changes. PollSources starts a frame and EndFrame closes it, clearing
 * those flags but not what is held. Scripted input queues actions by frame number and plays them
 * through the same feeding calls.
 */
#include "platform/core/Input.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {
const char* const kNames[] = {
    "None", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S",
    "T", "U", "V", "W", "X", "Y", "Z", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "Space", "Return",
    "Escape", "Tab", "Backspace", "Backquote", "Left", "Right", "Up", "Down", "LeftShift", "RightShift",
    "LeftCtrl", "RightCtrl", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "PadA", "PadB", "PadX", "PadY", "PadBack", "PadGuide", "PadStart", "PadLeftStick", "PadRightStick",
    "PadLeftShoulder", "PadRightShoulder", "PadUp", "PadDown", "PadLeft", "PadRight"};
// Checks the count only. The names must also follow the order of Key, since the enum value is the
// index.
static_assert(sizeof(kNames) / sizeof(kNames[0]) == static_cast<std::size_t>(Key::Count));

std::string Lower(std::string s) {
    // tolower needs a value in the unsigned char range, and a plain char can be negative.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}
}  // namespace

Key KeyFromName(const std::string& name) {
    std::string n = Lower(name);
    if (n == "enter") n = "return";
    if (n == "esc") n = "escape";
    // Starts past None, so "none" gets the same answer as an unknown name. "7" matches at index
    // 34, which is Key::Num7.
    for (std::size_t i = 1; i < static_cast<std::size_t>(Key::Count); ++i)
        if (Lower(kNames[i]) == n) return static_cast<Key>(i);
    return Key::None;
}

std::string KeyName(Key key) {
    auto i = static_cast<std::size_t>(key);
    return i < static_cast<std::size_t>(Key::Count) ? kNames[i] : "None";
}

// Relies on the pad buttons being one unbroken run in Key, from PadA to PadRight.
bool IsPadButton(Key key) { return key >= Key::PadA && key <= Key::PadRight; }

bool Input::AnyKeyDown() const { return std::any_of(_down.begin(), _down.end(), [](bool b) { return b; }); }

void Input::PressKey(Key k) {
    if (k == Key::None || k == Key::Count) return;
    Observe(InputFeed::Kind::KeyDown, k, {});
    // A repeat press of a held key is not offered to the capture. A taken key is not marked held,
    // so its release sets no up flag.
    if (!_held[Index(k)] && _capture) {
        auto capture = _capture;  // it may clear itself
        if (capture(k)) return;
    }
    if (!_held[Index(k)]) _down[Index(k)] = _keyChanged = true;
    _held[Index(k)] = true;
}

void Input::ReleaseKey(Key k) {
    if (k == Key::None || k == Key::Count) return;
    Observe(InputFeed::Kind::KeyUp, k, {});
    if (_held[Index(k)]) _up[Index(k)] = _keyChanged = true;
    _held[Index(k)] = false;
}

void Input::MovePointer(Vec2 position) {
    Observe(InputFeed::Kind::PointerMove, Key::None, position);
    _pointer = position;
}

void Input::PressPointer(Vec2 position) {
    Observe(InputFeed::Kind::PointerDown, Key::None, position);
    _pointer = position;
    if (!_pointerHeld) _pointerPressed = true;
    _pointerHeld = true;
}

void Input::ReleasePointer(Vec2 position) {
    Observe(InputFeed::Kind::PointerUp, Key::None, position);
    _pointer = position;
    if (_pointerHeld) _pointerReleased = true;
    _pointerHeld = false;
}

void Input::RemoveSource(const std::shared_ptr<InputSource>& source) { std::erase(_sources, source); }

void Input::PollSources() {
    // Polls a copy, so a source may add or remove sources, itself included, meanwhile.
    auto sources = _sources;
    _polling = true;
    // Resets the flag even when a source throws.
    struct Done {
        bool& polling;
        ~Done() { polling = false; }
    } done{_polling};
    for (auto& s : sources) s->Poll(*this);
}

void Input::EndFrame() {
    _down.fill(false);
    _up.fill(false);
    _keyChanged = false;
    _pointerPressed = false;
    _pointerReleased = false;
}

void ScriptedInputSource::TapKey(Key k, long afterFrames) {
    At(afterFrames, [k](Input& in) { in.PressKey(k); });
    At(afterFrames + 1, [k](Input& in) { in.ReleaseKey(k); });
}

void ScriptedInputSource::HoldKey(Key k, long afterFrames, long forFrames) {
    At(afterFrames, [k](Input& in) { in.PressKey(k); });
    // HoldKey(k, 2, 5) queued at frame 0 presses at 2 and releases at 7; a length below 1 counts
    // as 1.
    At(afterFrames + std::max(1L, forFrames), [k](Input& in) { in.ReleaseKey(k); });
}

void ScriptedInputSource::TapPointer(Vec2 position, long afterFrames) {
    At(afterFrames, [position](Input& in) { in.PressPointer(position); });
    At(afterFrames + 1, [position](Input& in) { in.ReleasePointer(position); });
}

void ScriptedInputSource::At(long afterFrames, std::function<void(Input&)> action) {
    _events.push_back({_frame + afterFrames, std::move(action)});
    // Stable, so actions for the same frame run in the order they were queued.
    std::stable_sort(_events.begin(), _events.end(), [](const Ev& a, const Ev& b) { return a.frame < b.frame; });
}

void ScriptedInputSource::Poll(Input& input) {
    while (!_events.empty() && _events.front().frame <= _frame) {
        auto ev = std::move(_events.front());
        // Removed before it runs, because the action may queue more; one queued with no delay
        // still runs in this Poll.
        _events.erase(_events.begin());
        ev.action(input);
    }
    ++_frame;
}

}  // namespace engine
