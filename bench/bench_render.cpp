// bench-deps: zan_platform_graphics zan_platform_render zan_platform_particles
//
// One frame of a busy fight on the software renderer (SDL's window-less
// driver): 300 world shapes through the camera, 100 text labels (a tenth of
// them changing every frame, like damage numbers) and a particle emitter
// keeping 50 particles alive, then present. The frame includes the engine
// step that simulates the particles. The goal is under 4 ms per frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/CircleShape.h"
#include "platform/graphics/EllipseShape.h"
#include "platform/graphics/PolygonShape.h"
#include "platform/graphics/RoundedRectShape.h"
#include "platform/graphics/WorldRenderer.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Window.h"

using namespace engine;

namespace {

void BM_RenderFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Log::SetConsoleEnabled(false);
    Engine eng;
    Window window(WindowSettings::Offscreen());
    Renderer& r = window.GetRenderer();
    RenderContext ctx(r);
    WorldRenderer::Install(ctx);

    auto& cam = SceneObject::Create("Camera").AddComponent<Camera>();
    cam.GetTransform().SetPosition({0, 2, -14});
    cam.GetTransform().SetLocalEulerAngles({8, 0, 0});
    cam.SetBackground({0.1f, 0.1f, 0.2f, 1});

    const int shapeCount = static_cast<int>(state.range(0));
    const int textCount = static_cast<int>(state.range(1));
    std::vector<Shape*> shapes;
    for (int i = 0; i < shapeCount; ++i) {
        auto& o = SceneObject::Create("Shape " + std::to_string(i));
        o.GetTransform().SetPosition({static_cast<float>(i % 20) - 10, static_cast<float>(i / 20) - 7,
                                      static_cast<float>(i % 7)});
        Shape* s = nullptr;
        switch (i % 4) {
            case 0: { auto& c = o.AddComponent<CircleShape>(); c.SetRadius(0.4f); s = &c; break; }
            case 1: { auto& e = o.AddComponent<EllipseShape>(); e.SetRadii({0.5f, 0.3f}); s = &e; break; }
            case 2: { auto& p = o.AddComponent<PolygonShape>();
                      p.SetPoints({{0, 0}, {0.6f, 0}, {0.3f, 0.2f}, {0.3f, 0.7f}}); s = &p; break; }
            default: { auto& q = o.AddComponent<RoundedRectShape>(); q.SetSize({0.8f, 0.5f}); s = &q; break; }
        }
        s->SetColor(Color(0.3f + 0.002f * i, 0.5f, 0.9f - 0.002f * i, 1));
        if (i % 5 == 0) s->SetGradient(Gradient::Radial(Color::White(), {1, 0.4f, 0, 1}));
        shapes.push_back(s);
    }

    const int particleCount = static_cast<int>(state.range(2));
    if (particleCount > 0) {
        auto& fx = SceneObject::Create("Sparks");
        fx.GetTransform().SetPosition({0, 0, -2});
        auto& emitter = fx.AddComponent<ParticleEmitter>();
        auto& config = emitter.EditConfig();
        config.loop = true;
        config.rate = static_cast<float>(particleCount);  // one second of life each: about this many alive
        config.lifetime = {1, 1};
        config.maxParticles = particleCount;
        config.speed = {1, 3};
        config.spread = 180;
        config.startSize = {0.1f, 0.3f};
        config.colorOverLife = {{0, {1, 0.8f, 0.2f, 1}}, {1, {1, 0.2f, 0, 0}}};
        emitter.Play();
        eng.StepSeconds(1.0);  // fill up to a steady count
    }

    FontPtr font = r.GetFont("default", 20);
    long frame = 0;
    ctx.AddPass(RenderOrder::UI, "labels", [&](Renderer& rr) {
        for (int i = 0; i < textCount; ++i) {
            std::string text = i % 10 == 0 ? std::to_string(frame * 7 + i) : "生命值 " + std::to_string(i);
            rr.DrawText(*font, text, {static_cast<float>(10 + (i % 5) * 105), static_cast<float>(10 + (i / 5) * 46)},
                        Color::White());
        }
    });

    for (auto _ : state) {
        ++frame;
        for (std::size_t i = 0; i < shapes.size(); i += 3)
            shapes[i]->GetTransform().SetLocalEulerAngles({0, 0, static_cast<float>(frame + static_cast<long>(i))});
        eng.Step(Engine::HeadlessFrameSeconds);
        ctx.RenderFrame();
    }
    state.counters["shapes"] = shapeCount;
    state.counters["texts"] = textCount;
    state.counters["particles"] = particleCount;
    state.SetLabel(r.BackendName());
}
// The full frame first, then its parts alone (an empty frame is the cost of
// clearing and presenting).
BENCHMARK(BM_RenderFrame)
    ->Args({300, 100, 50})
    ->Args({300, 0, 0})
    ->Args({0, 100, 0})
    ->Args({0, 0, 50})
    ->Args({0, 0, 0})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
