/*
 * Plays a script as a state machine that Poll moves on at the start of a frame: _index is the line
 * in progress, _phase how far it has come. In Poll's loop `continue` carries on within the same
 * frame, while `return` lets the frame run so that the UI can act on the input before the next
 * step. Pointer lines go through PointAt in one frame and Reached in the next. Fail sets _error,
 * which ends the loop for good.
 */
#include "platform/runner/ScriptRunner.h"

#include <cmath>
#include <cstdio>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/debugui/OptionsPanel.h"
#include "platform/locale/Localization.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UI.h"

namespace engine {

namespace {
std::string Point(Vec2 p) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.0f, %.0f)", p.x, p.y);
    return buf;
}

// A weaker test than Look's Ready: `tap` and `press` ask for an interactable button alone, and
// Reached finds out a frame later whether something covered it.
Selectable* FindReady(const std::string& name) {
    Selectable* s = UI::FindSelectable(name);
    return s && s->IsInteractable() ? s : nullptr;
}
}  // namespace

ScriptRunner::ScriptRunner(Script script) : _script(std::move(script)) {}

// Lines count from 1, so 0 is free to mean that the script is past its last line.
int ScriptRunner::CurrentLineNumber() const {
    return _index < _script.Lines().size() ? _script.Lines()[_index].number : 0;
}

std::string ScriptRunner::CurrentLineText() const {
    return _index < _script.Lines().size() ? _script.Lines()[_index].source : "";
}

// _index must be on a line, and it stays there, so CurrentLineNumber still gives the failed line
// afterwards. A message reads "demo.txt:4: tap Play: no active button named 'Play'".
void ScriptRunner::Fail(const std::string& problem) {
    const ScriptLine& l = _script.Lines()[_index];
    _error = _script.Origin() + ":" + std::to_string(l.number) + ": " + l.source + ": " + problem;
}

// The first obstacle found is the answer, so Moving means that nothing else is in the way. The
// position is noted before the other tests: a button that stood still under a cover can be Ready
// in the very frame the cover goes.
ScriptRunner::Readiness ScriptRunner::Look(const std::string& name, Selectable*& button) {
    button = UI::FindSelectable(name);
    if (!button) {
        _sightings.erase(name);
        return Readiness::Missing;
    }
    const long frame = Engine::Current().FrameCount();
    const Vec2 centre = UI::ScreenCentre(*button);
    Sighting& seen = _sightings[name];
    // The right side reads the old sighting before it is replaced. Seen at (100, 50) in frame 10
    // and (100.3, 50) in frame 11, a button has stood, being within half a pixel; with a look at
    // frame 10 and the next at frame 12 it has not, since the frame between is unknown.
    if (seen.frame != frame)  // a second look in one frame keeps the first one's comparison
        seen = {frame, centre, seen.frame == frame - 1 && (seen.centre - centre).Length() <= 0.5f};
    if (!button->IsInteractable()) return Readiness::NotInteractable;
    // Written as a negated "inside" test so that a centre that is not a number counts as off the
    // screen too. The far edges are outside: on a screen 800 wide, x = 800 fails.
    if (!(centre.x >= 0 && centre.y >= 0 && centre.x < Screen::Width() && centre.y < Screen::Height()))
        return Readiness::OffScreen;
    if (UI::PointerTargetAt(centre) != button) {
        Graphic* hit = UI::Raycast(centre);
        _cover = hit ? hit->Object().Path() : "";
        return Readiness::Covered;
    }
    return seen.stood ? Readiness::Ready : Readiness::Moving;
}

// For Covered this uses the _cover left by the last Look, so call it before looking at another
// button.
std::string ScriptRunner::Why(Readiness readiness) const {
    switch (readiness) {
        case Readiness::Missing: return "there is no active button of that name";
        case Readiness::NotInteractable: return "it is not interactable";
        case Readiness::OffScreen: return "its centre is off the screen";
        case Readiness::Covered:
            return _cover.empty() ? "a tap at its centre reaches nothing (scaled to nothing?)"
                                  : "a tap at its centre reaches '" + _cover + "'";
        case Readiness::Moving: return "it is still moving";
        case Readiness::Ready: return "it is ready";
    }
    return "";
}

bool ScriptRunner::PointAt(Input& input, const ScriptLine& line, Selectable& target) {
    if (input.PointerHeld()) {
        Fail("the pointer is still held by 'press " + _held + "'");
        return false;
    }
    // Kept for the next frame, when Reached checks the press and a tap is released at this same
    // place, even if the button has moved since.
    _target = &target;
    _position = UI::ScreenCentre(target);
    input.PressPointer(_position);
    (void)line;
    return true;
}

// After the frame in which the pointer went down: did it reach the target?
bool ScriptRunner::Reached(const ScriptLine& line) {
    Selectable* target = _target.Get();
    if (!target) return true;  // it went away in its own press handler
    if (UI::PointerTarget() == target) return true;
    Graphic* hit = UI::Raycast(_position);
    Fail("the pointer at " + Point(_position) + " did not reach '" + line.name + "'" +
         (hit ? ", '" + hit->Object().Path() + "' is over it" : ""));
    return false;
}

void ScriptRunner::Poll(Input& input) {
    // Read once, so lines run in the same poll share one time: `wait 0` ends in the poll it starts
    // in.
    const double now = Engine::Current().RealTime();
    while (!_finished && !Failed()) {
        // An empty script finishes at its first poll. After a last line that ends with `return`,
        // such as a tap, it takes one more poll to get here.
        if (_index >= _script.Lines().size()) {
            _finished = true;
            return;
        }
        const ScriptLine& line = _script.Lines()[_index];
        switch (_phase) {
            case Phase::Start:
                Log::Info("Script " + std::to_string(line.number) + ": " + line.source);
                // Told before the line acts, so a line that then fails has been reported as well.
                if (_lineObserver) _lineObserver(line);
                switch (line.op) {
                    case ScriptOp::Wait:
                    case ScriptOp::WaitFor:
                        _until = now + line.seconds;
                        _phase = Phase::Waiting;
                        continue;
                    case ScriptOp::TapIf: {
                        Selectable* s = nullptr;
                        const Readiness readiness = Look(line.name, s);
                        // Ready at the first look is possible: after `wait-for Play 5` ends,
                        // `tap-if Play` looks again in the same frame and gets the same
                        // comparison, so it presses without a settling frame.
                        if (readiness == Readiness::Ready) {
                            if (!PointAt(input, line, *s)) return;
                            _phase = Phase::TapCheck;
                            return;
                        }
                        // Any other obstacle settles it and the line is skipped. Moving may just
                        // mean that there was no look in the frame before to compare with.
                        if (readiness != Readiness::Moving) {
                            Next();
                            continue;
                        }
                        _phase = Phase::TapIfSettle;  // look again in the next frame
                        return;
                    }
                    case ScriptOp::Tap:
                    case ScriptOp::Press: {
                        Selectable* s = FindReady(line.name);
                        if (!s) {
                            Fail(UI::FindSelectable(line.name) ? "the button is not interactable"
                                                               : "no active button named '" + line.name + "'");
                            return;
                        }
                        if (!PointAt(input, line, *s)) return;
                        _phase = line.op == ScriptOp::Press ? Phase::PressCheck : Phase::TapCheck;
                        return;  // the UI sees the press during this frame
                    }
                    case ScriptOp::Release: {
                        // Also catches a release with nothing held, as _held is then empty and a
                        // parsed name is not.
                        if (_held != line.name) {
                            Fail("'" + line.name + "' is not held by a press line");
                            return;
                        }
                        Selectable* s = UI::FindSelectable(line.name);
                        // The pointer comes up where the button is now, so one that moved while
                        // held still gets the release at its centre. If it is gone, the place of
                        // the press serves.
                        input.ReleasePointer(s ? UI::ScreenCentre(*s) : _heldPosition);
                        _held.clear();
                        Next();
                        return;
                    }
                    case ScriptOp::KeyTap:
                        input.PressKey(line.key);
                        _phase = Phase::KeyRelease;
                        return;
                    case ScriptOp::Screenshot:
                        if (_screenshot)
                            _screenshot(line.name);
                        else
                            Log::Warning("No screenshot in a headless run: " + line.name + " needs a window");
                        Next();
                        return;  // the next line starts after this frame is drawn
                    case ScriptOp::Option:
                        if (!OptionsPanel::Use(line.name, line.value)) {
                            Fail("no debug option '" + line.name + "' takes this use");
                            return;
                        }
                        Next();
                        continue;
                    case ScriptOp::CheckTexts: {
                        std::string problems;
                        // Problems are gathered from all shown texts and joined with "; ", so one
                        // failure lists them together.
                        auto add = [&](const std::string& p) { problems += (problems.empty() ? "" : "; ") + p; };
                        for (const Text* text : UI::ShownTexts()) {
                            for (const std::string& p : text->Problems()) add(p);
                            // With string tables every shown text is one of theirs.
                            if (Localization::Loaded() && text->Key().empty())
                                add("'" + text->Object().Path() + "' (\"" + text->ShownText() + "\") holds no key of the string tables");
                        }
                        if (!problems.empty()) {
                            Fail(problems);
                            return;
                        }
                        Next();
                        continue;
                    }
                    case ScriptOp::Quit:
                        // _index stays on the `quit` line, and _finished keeps later polls from
                        // running anything after it.
                        _quit = true;
                        _finished = true;
                        return;
                }
                return;
            case Phase::Waiting:
                if (line.op == ScriptOp::WaitFor) {
                    Selectable* s = nullptr;
                    const Readiness readiness = Look(line.name, s);
                    // Tested before the deadline, so a button that becomes ready in the last frame
                    // still counts.
                    if (readiness == Readiness::Ready) {
                        Next();
                        continue;
                    }
                    if (now >= _until - 1e-9) {
                        char buf[32];
                        std::snprintf(buf, sizeof buf, "%g", line.seconds);
                        Fail("'" + line.name + "' was not ready within " + buf + " s: " + Why(readiness));
                    }
                    return;
                }
                // Times added up from 1/60 s steps can fall a hair short of a whole second;
                // without this small allowance `wait 1` could take a frame more.
                if (now >= _until - 1e-9) {
                    Next();
                    continue;
                }
                return;
            case Phase::TapIfSettle: {
                Selectable* s = nullptr;
                // The second and last look: a button still moving, or blocked by now, is passed
                // over without an error.
                if (Look(line.name, s) != Readiness::Ready) {
                    Next();
                    continue;
                }
                if (!PointAt(input, line, *s)) return;
                _phase = Phase::TapCheck;
                return;
            }
            case Phase::TapCheck:
                if (!Reached(line)) {
                    // Released on failure too, so that the stopped script does not leave the
                    // pointer down.
                    input.ReleasePointer(_position);
                    return;
                }
                input.ReleasePointer(_position);
                Next();
                return;  // the next line starts after the UI has seen the release
            case Phase::PressCheck:
                if (!Reached(line)) return;
                // Set once the press is known to have reached its button. The UI has already had
                // its frame with the pointer down, so the next line, even the matching `release`,
                // may start in this poll.
                _held = line.name;
                _heldPosition = _position;
                Next();
                continue;
            case Phase::KeyRelease:
                input.ReleaseKey(line.key);
                Next();
                // The next line waits a frame so that the key is seen up; otherwise two `key`
                // lines for one key would run together.
                return;
        }
    }
}

}  // namespace engine
