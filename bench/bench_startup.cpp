// Windowed start-up and memory against the floor: the bare window program
// (platform/baseline: a window, a renderer, one presented frame) and the
// game, run in turns under one Xvfb display (started by the benchmark when
// DISPLAY is unset), each iteration from a fresh data folder (a new player).
// Times are from the launch to a line of the program's output, read as it
// comes through a pipe: "First frame presented" (the game's first frame on
// the screen, the splash) and "Loader: Game is active" (the game scene
// activated, with --skip-splash) against the bare window's "one frame
// presented". Exit and teardown are left out of both.
//
// Counters (medians over the iterations):
//   bare_ms, first_frame_ms, scene_active_ms
//   first_frame_ratio   first_frame_ms / bare_ms (goal 1.2)
//   scene_active_ratio  scene_active_ms / bare_ms (goal 1.5)
//   bare_peak_mib, intro_peak_mib, fight_peak_mib: peak resident memory of
//       the bare window, of the game run to its intro's PLAY button ready,
//       and run on into a fight (its attack button ready, two seconds in)
//   intro_extra_mib, fight_extra_mib: those over the bare window (goal 25)
// and each goal beside its figure as "<name>_goal".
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

constexpr double kFirstFrameGoal = 1.2;
constexpr double kSceneActiveGoal = 1.5;
constexpr double kExtraGoalMiB = 25;

// The game executable: the one built with this benchmark, or ZAN_BENCH_GAME
// (to measure another build beside the same floor).
std::string Game() {
    const char* other = std::getenv("ZAN_BENCH_GAME");
    return other && *other ? other : ZAN_EXECUTABLE;
}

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
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("zan-bench-startup-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string data = (dir / "data").string();
    auto script = [&](const std::string& name, const std::string& text) {
        const std::string path = (dir / name).string();
        std::ofstream(path) << text;
        return path;
    };
    const std::string quit = script("quit.txt", "quit\n");
    const std::string intro = script("intro.txt", "wait-for PlayButton 10\nquit\n");
    // The tutorial leads a new player's first summon: its signs are tapped
    // as it asks (A, then F), the same taps as without it.
    const std::string fight = script("fight.txt",
                                     "wait-for PlayButton 10\nwait 0.8\ntap PlayButton\nwait-for SignA 8\nwait 0.5\n"
                                     "tap SignA\nwait-for SignF 5\nwait 0.3\ntap SignF\nwait-for AttackButton 10\n"
                                     "wait 2\nquit\n");
    std::vector<double> bare, first, active, barePeak, introPeak, fightPeak;
    auto failed = [&](const char* what, const bench::ChildRun& r) {
        state.SkipWithError((std::string(what) + " failed (exit " + std::to_string(r.exitCode) +
                             "): " + r.output.substr(0, 400))
                                .c_str());
    };
    for (auto _ : state) {
        std::filesystem::remove_all(data);
        const bench::ChildRun b = bench::RunChildWatched({ZAN_BARE_WINDOW});
        const double bareAt = b.SecondsUntil("one frame presented");
        if (b.exitCode != 0 || bareAt < 0) {
            failed("the bare window", b);
            break;
        }
        const bench::ChildRun f = bench::RunChildWatched({Game(), "--data-dir", data, "--script", quit});
        const double firstAt = f.SecondsUntil("First frame presented");
        std::filesystem::remove_all(data);
        const bench::ChildRun a =
            bench::RunChildWatched({Game(), "--data-dir", data, "--skip-splash", "--script", intro});
        const double activeAt = a.SecondsUntil("Loader: Game is active");
        std::filesystem::remove_all(data);
        const bench::ChildRun i = bench::RunChildWatched({Game(), "--data-dir", data, "--script", intro});
        std::filesystem::remove_all(data);
        const bench::ChildRun g = bench::RunChildWatched({Game(), "--data-dir", data, "--script", fight});
        if (f.exitCode != 0 || firstAt < 0) {
            failed("the launch to the first frame", f);
            break;
        }
        if (a.exitCode != 0 || activeAt < 0) {
            failed("the launch to the game scene", a);
            break;
        }
        if (i.exitCode != 0) {
            failed("the run to the intro", i);
            break;
        }
        if (g.exitCode != 0) {
            failed("the run into a fight", g);
            break;
        }
        bare.push_back(bareAt * 1000);
        first.push_back(firstAt * 1000);
        active.push_back(activeAt * 1000);
        barePeak.push_back(b.peakMiB);
        introPeak.push_back(i.peakMiB);
        fightPeak.push_back(g.peakMiB);
    }
    std::filesystem::remove_all(dir);
    if (bare.empty()) return;
    const double bareMs = Median(bare);
    const double firstRatio = Median(first) / bareMs, activeRatio = Median(active) / bareMs;
    const double introExtra = Median(introPeak) - Median(barePeak);
    const double fightExtra = Median(fightPeak) - Median(barePeak);
    state.counters["bare_ms"] = bareMs;
    state.counters["first_frame_ms"] = Median(first);
    state.counters["scene_active_ms"] = Median(active);
    state.counters["first_frame_ratio"] = firstRatio;
    state.counters["first_frame_ratio_goal"] = kFirstFrameGoal;
    state.counters["scene_active_ratio"] = activeRatio;
    state.counters["scene_active_ratio_goal"] = kSceneActiveGoal;
    state.counters["bare_peak_mib"] = Median(barePeak);
    state.counters["intro_peak_mib"] = Median(introPeak);
    state.counters["fight_peak_mib"] = Median(fightPeak);
    state.counters["intro_extra_mib"] = introExtra;
    state.counters["fight_extra_mib"] = fightExtra;
    state.counters["extra_goal_mib"] = kExtraGoalMiB;
    const bool met = firstRatio <= kFirstFrameGoal && activeRatio <= kSceneActiveGoal &&
                     introExtra <= kExtraGoalMiB && fightExtra <= kExtraGoalMiB;
    state.SetLabel(met ? "goals met" : "goals NOT met");
}

}  // namespace

BENCHMARK(BM_StartupAgainstBareWindow)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
