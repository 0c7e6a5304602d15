// bench-deps: zan_platform_video zan_framework_lite zan_platform_content
// The splash's costs on the way to the game scene:
//   - decoding one frame of the shipped clip (it must stay far below a 60 Hz
//     frame, or the splash would stutter and the game scene start late);
//   - the loader's hand-over with the splash skipped (the --skip-splash
//     path): frames and time from the loader's first frame to the game
//     scene, which must add nothing to a start without a splash.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "framework/lite/LoadGameScene.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/video/VideoClip.h"

namespace {

const std::string kClip = ZAN_SOURCE_DIR "/content/video/Splash.ogv";

void BM_DecodeSplashFrame(benchmark::State& state) {
    std::string problem;
    std::unique_ptr<engine::VideoClip> clip;
    engine::Image frame;
    long frames = 0;
    for (auto _ : state) {
        if (!clip || !clip->NextFrame(frame)) {
            state.PauseTiming();
            clip = engine::VideoClip::Open(kClip, problem);
            state.ResumeTiming();
            if (!clip) {
                state.SkipWithError(problem.c_str());
                return;
            }
            clip->NextFrame(frame);
        }
        benchmark::DoNotOptimize(frame.rgba.data());
        ++frames;
    }
    state.SetItemsProcessed(frames);
}
BENCHMARK(BM_DecodeSplashFrame)->Unit(benchmark::kMicrosecond);

void BM_SkippedSplashHandOver(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    Halvorn::Lite::Bootstrap::LoadGameScene::SetSkipSplash(true);
    long frames = 0;
    for (auto _ : state) {
        engine::Engine engine;
        engine.Scenes().SetBuildList({{"Loader",
                                       [](engine::Scene&) {
                                           engine::SceneObject::Create("Loader")
                                               .AddComponent<Halvorn::Lite::Bootstrap::LoadGameScene>();
                                       }},
                                      {"Game", [](engine::Scene&) { engine::SceneObject::Create("GameRoot"); }}});
        engine.Scenes().LoadScene(0);
        long n = 0;
        while (!engine.Scenes().FindScene("Game") && n < 600) {
            engine.Step();
            ++n;
        }
        frames += n;
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    Halvorn::Lite::Bootstrap::LoadGameScene::SetSkipSplash(false);
}
BENCHMARK(BM_SkippedSplashHandOver)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
