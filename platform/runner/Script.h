#pragma once
// Scripts of UI actions for scripted runs: one command per line, run in
// order; blank lines and lines starting with '#' are skipped.
//   wait SECONDS          frames pass for SECONDS of real time
//   tap NAME              press and release the shown, interactable button
//                         (or toggle) whose object is NAME, with the pointer
//                         at its centre; an error when there is none
//   tap-if NAME           the same when that button is ready (see
//                         ScriptRunner.h: a tap at its centre would reach
//                         it), else nothing
//   wait-for NAME SECONDS frames pass until that button is ready; an error
//                         after SECONDS, saying what kept it from being ready
//   press NAME            the pointer goes down on it and stays down
//   release NAME          the pointer held by `press NAME` comes up
//   key KEY               KEY (a key name, see Input.h) is down for one frame
//   screenshot FILE       a PNG of this frame goes to FILE (windowed runs;
//                         a headless run says it has none)
//   option NAME [VALUE]   uses the debug overlay's option NAME as the overlay
//                         would (OptionsPanel::Use: a command runs, a whole
//                         number is set to VALUE, a switch turns on for a
//                         VALUE other than 0); an error when it has no such use
//   check-texts           an error unless every text shown now is drawn whole
//                         (inside its rectangle, every glyph in its font) and,
//                         once string tables are loaded, comes from them
//   quit                  the run ends here
// Parsing checks every line first, so a mistake anywhere fails before the
// run starts.
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Input.h"

namespace engine {

class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class ScriptOp { Wait, Tap, TapIf, WaitFor, Press, Release, KeyTap, Screenshot, Option, CheckTexts, Quit };

struct ScriptLine {
    int number = 0;       // 1-based line in the file
    std::string source;   // the line as written, trimmed
    ScriptOp op = ScriptOp::Wait;
    std::string name;     // button or option name; the file of `screenshot`
    double seconds = 0;
    int value = 0;        // an option's value
    Key key = Key::None;
};

class Script {
public:
    // `origin` names the script in error messages ("demo.txt").
    static Script Parse(const std::string& text, const std::string& origin);
    static Script Load(const std::string& path);  // throws ScriptError when unreadable

    const std::vector<ScriptLine>& Lines() const { return _lines; }
    const std::string& Origin() const { return _origin; }

private:
    std::string _origin;
    std::vector<ScriptLine> _lines;
};

}  // namespace engine
