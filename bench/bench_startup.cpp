// Windowed start-up against the floor: the game executable from launch to
// its intro ready for input (a script that waits for the PLAY button, then
// quits), and the bare window program (platform/baseline: a window, a
// renderer, one presented frame), run in turns under one Xvfb display. A
// display of its own is started when none is set. Both runs include process
// start and exit.
//
// Counters: "game_ms" and "bare_ms" (medians), "ratio" (goal 1.5, beside it
// as "ratio_goal"), "game_peak_mib" and "bare_peak_mib" (peak resident
// memory), "extra_mib" (their difference; goal 25 MiB, as "extra_goal_mib").
#include <benchmark/benchmark.h>
#include <signal.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/ChildProcess.h"

namespace {

constexpr double kRatioGoal = 1.5;
constexpr double kExtraGoalMiB = 25;

// An Xvfb server of the benchmark's own, stopped when the benchmark ends.
class OwnDisplay {
public:
    OwnDisplay() {
        const char* existing = std::getenv("DISPLAY");
        if (existing && *existing) return;
        const int number = 200 + static_cast<int>(getpid() % 500);
        const std::string name = ":" + std::to_string(number);
        std::vector<std::string> args = {"Xvfb", name, "-screen", "0", "600x1000x24", "-nolisten", "tcp"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawnp(&_pid, "Xvfb", nullptr, nullptr, argv.data(), environ) != 0) {
            _pid = 0;
            return;
        }
        const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
        for (int i = 0; i < 100 && !std::filesystem::exists(socket); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        setenv("DISPLAY", name.c_str(), 1);
    }
    ~OwnDisplay() {
        if (_pid > 0) {
            kill(_pid, SIGTERM);
            waitpid(_pid, nullptr, 0);
            unsetenv("DISPLAY");
        }
    }
    bool Ready() const {
        const char* d = std::getenv("DISPLAY");
        return d && *d;
    }

private:
    pid_t _pid = 0;
};

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void BM_StartupAgainstBareWindow(benchmark::State& state) {
    OwnDisplay display;
    if (!display.Ready()) {
        state.SkipWithError("no X display and Xvfb could not be started");
        return;
    }
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("zan-bench-startup-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string script = (dir / "intro.txt").string();
    std::ofstream(script) << "wait-for PlayButton 10\nquit\n";
    std::vector<double> game, bare, gamePeak, barePeak;
    for (auto _ : state) {
        // A fresh data folder each time: the first launch of a new player.
        std::filesystem::remove_all(dir / "data");
        bench::ChildRun b = bench::RunChild({ZAN_BARE_WINDOW}, (dir / "bare.txt").string());
        bench::ChildRun g = bench::RunChild({ZAN_EXECUTABLE, "--data-dir", (dir / "data").string(), "--script", script},
                                            (dir / "game.txt").string());
        if (b.exitCode != 0 || g.exitCode != 0) {
            state.SkipWithError(("a run failed: bare " + std::to_string(b.exitCode) + ", game " +
                                 std::to_string(g.exitCode) + ": " + g.output.substr(0, 300))
                                    .c_str());
            break;
        }
        bare.push_back(b.seconds * 1000);
        game.push_back(g.seconds * 1000);
        barePeak.push_back(b.peakMiB);
        gamePeak.push_back(g.peakMiB);
    }
    std::filesystem::remove_all(dir);
    if (game.empty()) return;
    const double ratio = Median(game) / Median(bare);
    const double extra = Median(gamePeak) - Median(barePeak);
    state.counters["game_ms"] = Median(game);
    state.counters["bare_ms"] = Median(bare);
    state.counters["ratio"] = ratio;
    state.counters["ratio_goal"] = kRatioGoal;
    state.counters["game_peak_mib"] = Median(gamePeak);
    state.counters["bare_peak_mib"] = Median(barePeak);
    state.counters["extra_mib"] = extra;
    state.counters["extra_goal_mib"] = kExtraGoalMiB;
    state.SetLabel(ratio <= kRatioGoal && extra <= kExtraGoalMiB ? "goals met" : "goals NOT met");
}

}  // namespace

BENCHMARK(BM_StartupAgainstBareWindow)->Iterations(7)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
