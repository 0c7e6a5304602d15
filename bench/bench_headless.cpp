// Headless simulation speed and memory: the game executable plays
// `--headless --autoplay N` fights from a fresh data folder, as a child
// process, several times; the counters are medians over the iterations.
//
// Counters: "x_real_time" (simulated time over wall time, from the autoplay
// summary; goal 5000, beside it as "x_real_time_goal"), "wall_s" and
// "cpu_s" (the process's wall and CPU time), "fights_per_s", and "peak_mib"
// (the process's peak resident memory; goal 30 MiB, as "peak_goal_mib").
//
// The data folder is either on the disk (the temporary folder) or in memory
// (/dev/shm): the game saves its progress durably after every fight (each
// file is flushed to the disk before it replaces the old one), and on a
// slow or busy disk those flushes, not the simulation, set the pace. The
// run in memory shows what the simulation itself costs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/ChildProcess.h"

namespace {

constexpr double kSpeedGoal = 5000;
constexpr double kPeakGoalMiB = 30;

// The game executable: the one built with this benchmark, or ZAN_BENCH_GAME.
std::string Game() {
    const char* other = std::getenv("ZAN_BENCH_GAME");
    return other && *other ? other : ZAN_EXECUTABLE;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// state.range(0): fights; state.range(1): 0 for a data folder on the disk,
// 1 for one in memory.
void BM_HeadlessAutoplay(benchmark::State& state) {
    const int fights = static_cast<int>(state.range(0));
    const bool inMemory = state.range(1) != 0;
    const std::filesystem::path base =
        inMemory && std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    const std::filesystem::path dir = base / ("zan-bench-headless-" + std::to_string(getpid()));
    std::vector<double> speed, wall, cpu, peak;
    double simulated = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        bench::ChildRun run = bench::RunChild({Game(), "--headless", "--autoplay", std::to_string(fights),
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
        speed.push_back(x);
        wall.push_back(run.seconds);
        cpu.push_back(run.cpuSeconds);
        peak.push_back(run.peakMiB);
    }
    std::filesystem::remove_all(dir);
    if (speed.empty()) return;
    state.counters["x_real_time"] = Median(speed);
    state.counters["x_real_time_goal"] = kSpeedGoal;
    state.counters["wall_s"] = Median(wall);
    state.counters["cpu_s"] = Median(cpu);
    state.counters["fights_per_s"] = fights / Median(wall);
    state.counters["simulated_s"] = simulated;
    state.counters["peak_mib"] = Median(peak);
    state.counters["peak_goal_mib"] = kPeakGoalMiB;
    state.SetLabel(Median(speed) >= kSpeedGoal && Median(peak) <= kPeakGoalMiB ? "goals met" : "goals NOT met");
}

}  // namespace

BENCHMARK(BM_HeadlessAutoplay)
    ->ArgNames({"fights", "in_memory"})
    ->Args({50, 0})
    ->Args({50, 1})
    ->Args({200, 1})
    ->Iterations(5)
    ->Unit(benchmark::kSecond);
BENCHMARK_MAIN();
