#pragma once
// The command line of the game executable, as far as the run loop reads it:
//   --headless          no window; fixed 1/60 s frames as fast as possible
//   --data-dir DIR      the persistent data folder
//   --script FILE       run a script of UI actions (see Script.h)
//   --screenshot FILE   write a PNG of the last frame (windowed runs)
//   --seconds S         end the run after S seconds of frames
//   --seed N            the run's seed (0 to 4294967295; 1 when not given)
//   --record FILE       write a replay of the run to FILE at its end
//   --replay FILE       play a replay back headless and check it (Runner.h)
// Everything else is left, in order, for the game (e.g. "--autoplay 3").
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

class RunOptionsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct RunOptions {
    bool headless = false;
    std::string dataDir;
    std::string scriptPath;
    std::string screenshotPath;
    std::optional<double> seconds;
    std::uint64_t seed = 1;
    std::string recordPath;
    std::string replayPath;
    std::vector<std::string> rest;  // options for the game

    // Throws RunOptionsError for a missing or bad value.
    static RunOptions Parse(int argc, const char* const* argv);
    static RunOptions Parse(const std::vector<std::string>& args);

    // Removes a flag from `rest`; true when it was there.
    bool TakeFlag(const std::string& flag);
};

}  // namespace engine
