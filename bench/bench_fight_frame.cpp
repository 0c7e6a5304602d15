// bench-deps: -Wl,--whole-archive zan_game_launch zan_game_autoplay zan_game_composition zan_game_flow zan_game_combat zan_game_presentation zan_game_summoning zan_game_ui zan_game_ui_widgets zan_debug zan_services_haptics zan_services_haptics_native zan_services_analytics zan_services_ads zan_framework_lite zan_framework_tasks zan_platform_ui zan_platform_graphics zan_platform_cameras zan_platform_anim zan_platform_particles zan_platform_content zan_platform_sdk -Wl,--no-whole-archive zan_platform_render zan_platform_io
//
// One frame of the game during a fight, logic and drawing: the game scene
// from content (arena, both monsters with their animation and effects, the
// HUD, the camera director), played by the autoplay bot, drawn by SDL's
// software renderer without a window (SDL_VIDEODRIVER=dummy) at the default
// 540x960. Only frames in which a duel is running are timed; the screens
// and summons between fights run untimed. The budget is 16.7 ms (60 frames
// per second); the "budget_share" counter is the frame's share of it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "game/autoplay/Autoplay.h"
#include "game/combat/ZanFight.h"
#include "game/launch/GameLaunch.h"
#include "platform/core/Engine.h"
#include "platform/core/Find.h"
#include "platform/core/Log.h"
#include "platform/graphics/WorldRenderer.h"
#include "platform/io/Storage.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Window.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UI.h"

using namespace engine;

namespace {

constexpr double kBudgetSeconds = 1.0 / 60.0;

void BM_FightFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Log::SetConsoleEnabled(false);
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "zan-bench-fight-frame";
    std::filesystem::remove_all(data);
    Storage::SetPersistentDataPath(data.string());
    {
        WindowSettings ws;
        ws.software = true;
        ws.vsync = false;
        ws.hidden = true;
        Window window(ws);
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

        long timed = 0, fights = 0;
        std::chrono::steady_clock::duration spent{};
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
            const auto start = std::chrono::steady_clock::now();
            eng.Step(Engine::HeadlessFrameSeconds);
            spent += std::chrono::steady_clock::now() - start;
            wasActive = fight->Active();
            ++timed;
        }
        eng.GetInput().RemoveSource(bot);
        state.counters["fights"] = static_cast<double>(fights);
        state.counters["frames"] = static_cast<double>(timed);
        if (timed > 0) {
            const double frameSeconds = std::chrono::duration<double>(spent).count() / static_cast<double>(timed);
            state.counters["frame_ms"] = frameSeconds * 1000;
            state.counters["budget_share"] = frameSeconds / kBudgetSeconds;
        }
        state.SetLabel(renderer.BackendName());
        UI::ClearKeyMap();
    }
    std::filesystem::remove_all(data);
}

}  // namespace

BENCHMARK(BM_FightFrame)->Unit(benchmark::kMillisecond)->Iterations(1500);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::AddCustomContext("frame_budget_ms", "16.7");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
