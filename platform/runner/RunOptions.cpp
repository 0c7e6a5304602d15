/*
 * Reads the command line in one pass from left to right, then rejects options that contradict each
 * other. The argc/argv form only copies its arguments into a vector for the other form, which does
 * the parsing. Unknown arguments are no error here: they collect in rest, where TakeFlag can pick
 * them out.
 */
#include "platform/runner/RunOptions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace engine {

RunOptions RunOptions::Parse(int argc, const char* const* argv) {
    std::vector<std::string> args;
    // Starts at 1 because argv[0] is the program's name.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return Parse(args);
}

RunOptions RunOptions::Parse(const std::vector<std::string>& args) {
    RunOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Advances i past the value, so the loop doesn't read it as an option. A value may itself
        // begin with dashes: "--script --headless" names a script.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size() || args[i + 1].empty())
                throw RunOptionsError(a + " needs a value");
            return args[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--data-dir") {
            o.dataDir = value();
        } else if (a == "--script") {
            o.scriptPath = value();
        } else if (a == "--screenshot") {
            o.screenshotPath = value();
        } else if (a == "--record") {
            o.recordPath = value();
        } else if (a == "--replay") {
            o.replayPath = value();
        } else if (a == "--seed") {
            const std::string& v = value();
            char* end = nullptr;
            const double n = std::strtod(v.c_str(), &end);
            // The range test is negated so that NaN, which fails every comparison, is refused too.
            // "1e3" passes as 1000; "1.5" and "12x" don't.
            if (end == v.c_str() || *end != '\0' || !(n >= 0 && n <= 4294967295.0) || n != std::floor(n))
                throw RunOptionsError("--seed needs a whole number from 0 to 4294967295");
            o.seed = static_cast<std::uint64_t>(n);
        } else if (a == "--seconds") {
            const std::string& v = value();
            char* end = nullptr;
            double s = std::strtod(v.c_str(), &end);
            // strtod also accepts "inf" and "nan", hence isfinite.
            if (end == v.c_str() || *end != '\0' || !std::isfinite(s) || s <= 0)
                throw RunOptionsError("--seconds needs a positive number of seconds, got '" + v + "'");
            o.seconds = s;
        } else {
            o.rest.push_back(a);
        }
    }
    // Checked after the loop, so the order of the options doesn't matter.
    if (!o.replayPath.empty() && !o.recordPath.empty())
        throw RunOptionsError("--replay plays a recording back; it cannot --record one as well");
    if (!o.replayPath.empty() && !o.scriptPath.empty())
        throw RunOptionsError("--replay plays the recorded inputs; it takes no --script");
    return o;
}

bool RunOptions::TakeFlag(const std::string& flag) {
    auto it = std::find(rest.begin(), rest.end(), flag);
    if (it == rest.end()) return false;
    // Erases the first match only; a flag given twice is still there for a second call.
    rest.erase(it);
    return true;
}

}  // namespace engine
