#pragma once
// ScriptRunner: plays a Script through the engine's input, as an input
// source polled at the start of every frame.
//
// Taps and presses go through the real pointer path: the pointer goes down
// at the button's centre in one frame and comes up in the next, and the UI
// hit-tests it like a finger. A tap that lands on something else (another
// element covers the button) is an error. A line that fails stops the
// script; the run loop turns that into an error line and exit code.
//
// `wait-for` and `tap-if` wait for, or test, a button being ready: shown,
// interactable, its centre on the screen, a press there reaching it (the
// same hit test the tap goes through, so a hiding screen over it or a scale
// of 0 keeps it unready) and its centre where it was in the previous frame
// (a button sliding in or away would move from under the finger). A
// `tap-if` looks at its button in two frames to see it stand still.
//
// A `screenshot` line hands its file to the screenshot handler during the
// poll, so the frame that is about to be drawn is the one captured; without
// a handler (headless) it is logged and skipped.
#include <functional>
#include <map>
#include <string>

#include "platform/core/Input.h"
#include "platform/core/Ref.h"
#include "platform/runner/Script.h"

namespace engine {

class Selectable;

class ScriptRunner : public InputSource {
public:
    explicit ScriptRunner(Script script);

    void Poll(Input& input) override;
    // Called with the file of each `screenshot` line, before that frame draws.
    void SetScreenshotHandler(std::function<void(const std::string&)> handler) { _screenshot = std::move(handler); }
    // Told of each line as it begins (the run's recorder keeps them).
    void SetLineObserver(std::function<void(const ScriptLine&)> observer) { _lineObserver = std::move(observer); }

    bool Finished() const { return _finished; }  // every line ran, or `quit`
    bool QuitSeen() const { return _quit; }
    bool Failed() const { return !_error.empty(); }
    const std::string& Error() const { return _error; }
    // The line in progress (1-based number in the file), or 0 when none.
    int CurrentLineNumber() const;
    std::string CurrentLineText() const;

private:
    enum class Phase { Start, Waiting, TapIfSettle, TapCheck, PressCheck, KeyRelease };
    enum class Readiness { Missing, NotInteractable, OffScreen, Covered, Moving, Ready };
    void Next() {
        ++_index;
        _phase = Phase::Start;
    }
    void Fail(const std::string& problem);
    bool PointAt(Input& input, const ScriptLine& line, Selectable& target);
    bool Reached(const ScriptLine& line);
    // How ready the button named `name` is in this frame; notes where it
    // stands for the next frame's look. `button` is set unless Missing.
    Readiness Look(const std::string& name, Selectable*& button);
    std::string Why(Readiness readiness) const;

    Script _script;
    std::size_t _index = 0;
    Phase _phase = Phase::Start;
    double _until = 0;
    Ref<Selectable> _target;
    Vec2 _position;
    struct Sighting {
        long frame = -1;
        Vec2 centre;
        bool stood = false;  // at the same place as in the frame before
    };
    std::map<std::string, Sighting> _sightings;  // where each button stood when last looked at
    std::string _cover;                          // what was over the button at the last look
    std::string _held;  // name pressed by `press`, until `release`
    Vec2 _heldPosition;
    std::function<void(const std::string&)> _screenshot;
    std::function<void(const ScriptLine&)> _lineObserver;
    bool _finished = false;
    bool _quit = false;
    std::string _error;
};

}  // namespace engine
