// Headless simulation speed and memory: the game executable plays
// `--headless --autoplay N` fights from a fresh data folder, as a child
// process. Counters: "x_real_time" (simulated time over wall time, from the
// autoplay summary; goal 5000, beside it as "x_real_time_goal"),
// "fights_per_s", and "peak_mib" (the process's peak resident memory; goal
// 30 MiB at 200 fights, as "peak_goal_mib").
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/ChildProcess.h"

namespace {

constexpr double kSpeedGoal = 5000;
constexpr double kPeakGoalMiB = 30;

void BM_HeadlessAutoplay(benchmark::State& state) {
    const int fights = static_cast<int>(state.range(0));
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("zan-bench-headless-" + std::to_string(getpid()));
    double speed = 0, simulated = 0, wall = 0, peak = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        bench::ChildRun run = bench::RunChild({ZAN_EXECUTABLE, "--headless", "--autoplay", std::to_string(fights),
                                               "--data-dir", (dir / "data").string()},
                                              (dir / "out.txt").string());
        // The summary line ends ", S s simulated in T s (X× real time)".
        const std::size_t figure = run.output.find(" s simulated in ");
        const std::size_t at = figure == std::string::npos ? figure : run.output.rfind(", ", figure);
        double s = 0, t = 0, x = 0;
        if (run.exitCode != 0 || at == std::string::npos ||
            std::sscanf(run.output.c_str() + at, ", %lf s simulated in %lf s (%lf", &s, &t, &x) != 3) {
            state.SkipWithError(("the autoplay run failed or printed no summary: exit " + std::to_string(run.exitCode)).c_str());
            break;
        }
        simulated = s;
        wall = run.seconds;  // the whole process, start-up and exit included
        speed = x;
        peak = run.peakMiB;
    }
    std::filesystem::remove_all(dir);
    state.counters["x_real_time"] = speed;
    state.counters["x_real_time_goal"] = kSpeedGoal;
    state.counters["x_real_time_whole_process"] = wall > 0 ? simulated / wall : 0;
    state.counters["fights_per_s"] = wall > 0 ? fights / wall : 0;
    state.counters["simulated_s"] = simulated;
    state.counters["peak_mib"] = peak;
    state.counters["peak_goal_mib"] = kPeakGoalMiB;
    state.SetLabel(speed >= kSpeedGoal && peak <= kPeakGoalMiB ? "goals met" : "goals NOT met");
}

}  // namespace

BENCHMARK(BM_HeadlessAutoplay)->ArgName("fights")->Arg(200)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_MAIN();
