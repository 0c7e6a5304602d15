/*
 * Turns script text into checked commands. Load reads a whole file and passes its text to Parse,
 * which trims and splits it line by line and fills in the ScriptLine fields a command uses. The
 * first malformed line throws ScriptError, so the caller gets a complete script or none. Whether a
 * button or option of a given name exists is left to the time of playing.
 */
#include "platform/runner/Script.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// The carriage return is in the set because Load reads in binary mode: a blank line of a CRLF file
// has to come out empty, or Parse would take w[0] of an empty word list.
std::string Trim(const std::string& s) {
    std::size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    std::size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

}  // namespace

Script Script::Parse(const std::string& text, const std::string& origin) {
    Script script;
    script._origin = origin;
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        std::string line = Trim(raw);
        if (line.empty() || line[0] == '#') continue;
        auto fail = [&](const std::string& problem) -> void {
            throw ScriptError(origin + ":" + std::to_string(number) + ": " + problem + ": " + line);
        };
        auto w = Words(line);
        ScriptLine l;
        l.number = number;
        l.source = line;
        // The whole word must be a number: "1.5" passes, "1.5s" does not. The isfinite test
        // refuses "inf", which strtod accepts and which would make a wait without end.
        auto seconds = [&](const std::string& v) {
            char* end = nullptr;
            double s = std::strtod(v.c_str(), &end);
            if (end == v.c_str() || *end != '\0' || !std::isfinite(s) || s < 0) fail("expected a number of seconds");
            return s;
        };
        // `n` leaves out the command word itself. Words are split at blanks with no quoting, so
        // `tap Big Button` fails here.
        auto expectArgs = [&](std::size_t n, const char* usage) {
            if (w.size() != n + 1) fail(std::string("usage: ") + usage);
        };
        const std::string& cmd = w[0];
        if (cmd == "wait") {
            expectArgs(1, "wait SECONDS");
            l.op = ScriptOp::Wait;
            l.seconds = seconds(w[1]);
        } else if (cmd == "tap" || cmd == "tap-if" || cmd == "press" || cmd == "release") {
            expectArgs(1, (cmd + " NAME").c_str());
            l.op = cmd == "tap" ? ScriptOp::Tap : cmd == "tap-if" ? ScriptOp::TapIf
                 : cmd == "press" ? ScriptOp::Press : ScriptOp::Release;
            l.name = w[1];
        } else if (cmd == "wait-for") {
            expectArgs(2, "wait-for NAME SECONDS");
            l.op = ScriptOp::WaitFor;
            l.name = w[1];
            l.seconds = seconds(w[2]);
        } else if (cmd == "key") {
            expectArgs(1, "key KEY");
            l.op = ScriptOp::KeyTap;
            l.key = KeyFromName(w[1]);
            if (l.key == Key::None) fail("unknown key '" + w[1] + "'");
        } else if (cmd == "screenshot") {
            expectArgs(1, "screenshot FILE");
            l.op = ScriptOp::Screenshot;
            l.name = w[1];
        } else if (cmd == "check-texts") {
            expectArgs(0, "check-texts");
            l.op = ScriptOp::CheckTexts;
        } else if (cmd == "option") {
            if (w.size() != 2 && w.size() != 3) fail("usage: option NAME [VALUE]");
            l.op = ScriptOp::Option;
            l.name = w[1];
            // Without a VALUE the field stays 0, so `option NAME` and `option NAME 0` ask for the
            // same use.
            if (w.size() == 3) {
                char* end = nullptr;
                const long v = std::strtol(w[2].c_str(), &end, 10);
                if (end == w[2].c_str() || *end != '\0' || v < INT_MIN || v > INT_MAX) fail("expected a whole number");
                l.value = static_cast<int>(v);
            }
        } else if (cmd == "quit") {
            expectArgs(0, "quit");
            l.op = ScriptOp::Quit;
        } else {
            fail("unknown command '" + cmd + "'");
        }
        script._lines.push_back(std::move(l));
    }
    return script;
}

Script Script::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ScriptError("cannot read script " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path);
}

}  // namespace engine
