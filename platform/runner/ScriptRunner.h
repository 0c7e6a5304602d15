#pragma once
// ScriptRunner: plays a Script through the engine's input, as an input
// source polled at the start of every frame.
//
// Taps and presses go through the real pointer path: the pointer goes down
// at the button's centre in one frame and comes up in the next, and the UI
// hit-tests it like a finger. A tap that lands on something else (another
// element covers the button) is an error. A line that fails stops the
// script; the run loop turns that into an error line and exit code.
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

    bool Finished() const { return _finished; }  // every line ran, or `quit`
    bool QuitSeen() const { return _quit; }
    bool Failed() const { return !_error.empty(); }
    const std::string& Error() const { return _error; }
    // The line in progress (1-based number in the file), or 0 when none.
    int CurrentLineNumber() const;
    std::string CurrentLineText() const;

private:
    enum class Phase { Start, Waiting, TapCheck, PressCheck, KeyRelease };
    void Next() {
        ++_index;
        _phase = Phase::Start;
    }
    void Fail(const std::string& problem);
    bool PointAt(Input& input, const ScriptLine& line, Selectable& target);
    bool Reached(const ScriptLine& line);

    Script _script;
    std::size_t _index = 0;
    Phase _phase = Phase::Start;
    double _until = 0;
    Ref<Selectable> _target;
    Vec2 _position;
    std::string _held;  // name pressed by `press`, until `release`
    Vec2 _heldPosition;
    bool _finished = false;
    bool _quit = false;
    std::string _error;
};

}  // namespace engine
