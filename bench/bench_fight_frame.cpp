// bench-deps: zan_app_composition zan_game_autoplay zan_services_haptics_native zan_platform_render zan_platform_io
//
// One frame of the game during a fight, logic and drawing: the game scene
// from content (arena, both monsters with their animation and effects, the
// HUD, the camera director), played by the autoplay bot, drawn by SDL's
// software renderer without a window (SDL_VIDEODRIVER=dummy) at the default
// 540x960. Only frames in which a duel is running are timed; the screens
// and summons between fights run untimed.
//
// Every timed frame is kept, so the counters give the spread as well as the
// mean: "p50_ms" and "p99_ms" (goals 2 ms and 4 ms, beside them as
// "p50_goal_ms" and "p99_goal_ms"), "frame_ms" (the mean), "over_budget" (the
// share of frames over 16.7 ms, one frame at 60 per second). "p50_cpu_ms"
// and "p99_cpu_ms" are the same frames in this thread's CPU time: on a busy
// machine the wall clock also counts the time other processes took the
// core, the CPU time only the frame's own work. "floor_p50_ms" is the
// floor in the same run: a clear, one copy of a screen-sized picture and a
// present on the same renderer. Two runs: the
// first levels from a fresh save, and late levels (the save says level 40
// was the last completed), with their arenas and stronger enemies.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/autoplay/Autoplay.h"
#include "game/combat/ZanFight.h"
#include "app/composition/GameTypes.h"
#include "app/composition/ServiceSavedKeys.h"
#include "game/saved/SavedKeys.h"
#include "framework/saved/SavedValue.h"
#include "game/launch/GameLaunch.h"
#include "platform/core/Engine.h"
#include "platform/core/Find.h"
#include "platform/core/Log.h"
#include "platform/graphics/WorldRenderer.h"
#include "platform/io/Storage.h"
#include "platform/render/Image.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Window.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UI.h"

using namespace engine;

namespace {

constexpr double kBudgetMs = 1000.0 / 60.0;
constexpr double kP50GoalMs = 2.0;
constexpr double kP99GoalMs = 4.0;

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double Percentile(std::vector<double> values, double q) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t i = std::min(values.size() - 1, static_cast<std::size_t>(q * static_cast<double>(values.size())));
    return values[i];
}

// state.range(0): the last completed level written to the save before the
// game starts (-1: a fresh save).
void BM_FightFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Log::SetConsoleEnabled(false);
    RegisterGameTypes();
    NameServiceSavedKeys();
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "zan-bench-fight-frame";
    std::filesystem::remove_all(data);
    Storage::SetPersistentDataPath(data.string());
    const int lastCompleted = static_cast<int>(state.range(0));
    if (lastCompleted >= 0) SavedValue<int>(SavedKeys::CurrentLevel, SavedKeys::LastCompletedLevelDefault).SetValue(lastCompleted);
    {
        Window window(WindowSettings::Offscreen());
        Renderer& renderer = window.GetRenderer();
        RenderContext render(renderer);
        Engine eng;
        render.AttachTo(eng);
        WorldRenderer::Install(render);
        UI::AddRenderPass(render);
        const SizeI size = renderer.OutputSize();
        Screen::SetSize(size.w, size.h);

        auto bot = std::make_shared<Autoplay>(1000000);
        eng.GetInput().AddSource(bot);
        GameLaunch::Start(eng);

        long fights = 0;
        std::vector<double> frameMs, cpuMs;
        frameMs.reserve(static_cast<std::size_t>(state.max_iterations));
        bool wasActive = false;
        for (auto _ : state) {
            ZanFight* fight = FindComponent<ZanFight>();
            if (!fight || !fight->Active()) {
                state.PauseTiming();
                for (int i = 0; i < 60 * 120 && !(fight && fight->Active()); ++i) {
                    eng.Step(Engine::HeadlessFrameSeconds);
                    fight = FindComponent<ZanFight>();
                }
                state.ResumeTiming();
                if (!fight || !fight->Active()) {
                    state.SkipWithError("no fight started within two minutes of play");
                    break;
                }
            }
            if (!wasActive) ++fights;
            const double cpuStart = ThreadCpuMs();
            const auto start = std::chrono::steady_clock::now();
            eng.Step(Engine::HeadlessFrameSeconds);
            frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            cpuMs.push_back(ThreadCpuMs() - cpuStart);
            wasActive = fight->Active();
        }
        eng.GetInput().RemoveSource(bot);
        state.counters["fights"] = static_cast<double>(fights);
        state.counters["frames"] = static_cast<double>(frameMs.size());
        if (!frameMs.empty()) {
            double sum = 0;
            long over = 0;
            for (double ms : frameMs) {
                sum += ms;
                over += ms > kBudgetMs ? 1 : 0;
            }
            const double p50 = Percentile(frameMs, 0.50), p99 = Percentile(frameMs, 0.99);
            state.counters["frame_ms"] = sum / static_cast<double>(frameMs.size());
            state.counters["p50_ms"] = p50;
            state.counters["p99_ms"] = p99;
            state.counters["p50_cpu_ms"] = Percentile(cpuMs, 0.50);
            state.counters["p99_cpu_ms"] = Percentile(cpuMs, 0.99);
            state.counters["p50_goal_ms"] = kP50GoalMs;
            state.counters["p99_goal_ms"] = kP99GoalMs;
            state.counters["over_budget"] = static_cast<double>(over) / static_cast<double>(frameMs.size());
            state.SetLabel(renderer.BackendName() + (p50 <= kP50GoalMs && p99 <= kP99GoalMs ? ", goals met" : ", goals NOT met"));
        }
        // The floor of a frame on this renderer, in the same run: a clear,
        // one copy of a screen-sized picture and the present.
        const TexturePtr picture = renderer.CreateTexture(Image(size.w, size.h, Color(0.3f, 0.5f, 0.7f)));
        std::vector<double> floorMs;
        for (int i = 0; i < 300 && picture; ++i) {
            const auto start = std::chrono::steady_clock::now();
            renderer.Clear(Color::Black());
            renderer.CopyTexture(*picture, {0, 0, static_cast<float>(size.w), static_cast<float>(size.h)},
                                 Color::White(), std::nullopt, false);
            renderer.Present();
            floorMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        state.counters["floor_p50_ms"] = Percentile(floorMs, 0.50);
    }
    std::filesystem::remove_all(data);
}

}  // namespace

BENCHMARK(BM_FightFrame)->ArgName("last_completed_level")->Arg(-1)->Arg(40)->Unit(benchmark::kMillisecond)->Iterations(1500);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::AddCustomContext("frame_budget_ms", "16.7");
    benchmark::AddCustomContext("goals", "p50_ms <= 2, p99_ms <= 4");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
