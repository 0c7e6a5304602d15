// Cost of one engine frame for a scene of 10,000 objects, each with one
// component that does a little per-frame work. Goal: under 1 ms per frame
// on one core.
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace {

struct Spinner : engine::Component {
    float angle = 0;

protected:
    void OnFrame() override {
        angle += 90.0f * static_cast<float>(engine::Time::DeltaTime());
        if (angle > 360) angle -= 360;
    }
};

void BM_Frame10kObjects(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    engine::Engine engine;
    const int count = static_cast<int>(state.range(0));
    auto& root = engine::SceneObject::Create("Root");
    for (int i = 0; i < count; ++i) {
        auto& o = engine::SceneObject::Create("Object", i % 2 ? &root : nullptr);
        o.AddComponent<Spinner>();
    }
    engine.StepFrames(2);  // first-frame calls out of the way
    for (auto _ : state) engine.Step(engine::Engine::HeadlessFrameSeconds);
    state.counters["objects"] = count;
}
BENCHMARK(BM_Frame10kObjects)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
