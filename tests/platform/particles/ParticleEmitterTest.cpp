/*
 * Checks ParticleEmitter by configuring emitters, running a known number of frames and comparing
 * particle counts, positions, colours and meshes with values worked out by hand. A frame is 1/60
 * s, so 30 frames are half a second. A burst at time 0 is emitted in the first frame at age zero,
 * so its particles are n/60 s old after n + 1 frames; several frame counts below carry that extra
 * one. MakeEmitter sets a fixed seed, which keeps the random ranges repeatable, while the last
 * test builds its emitter from JSON instead.
 */
#include "platform/particles/ParticleEmitter.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/content/ContentError.h"
#include "platform/graphics/CameraPose.h"
#include "platform/graphics/WorldRenderer.h"
#include "platform/render/RenderContext.h"
#include "tests/platform/graphics/RecordingRenderer.h"
#include "tests/platform/particles/ParticleFixture.h"

using namespace engine;

namespace {

using ParticleEmitterTest = zan::testing::ParticleTest;
using Config = ParticleEmitter::Config;

TEST_F(ParticleEmitterTest, BurstsAndRatesEmitOnTime) {
    struct Case {
        const char* what;
        std::function<void(Config&)> setup;
        std::vector<std::pair<int, std::size_t>> framesToCount;  // after n frames in all, this many alive
    };
    // In the first three cases a ten-second life outlasts the 120 frames, so the count equals the
    // number emitted. At 30 per second, 2 frames give 30 x 2/60 = 1 particle and 60 frames give
    // 30; frame 120 still shows 30 because the one-second cycle has ended. The looping burst comes
    // at frames 1, 30 and 60: 3, 6, then 9.
    const Case cases[] = {
        {"bursts at 0 and 0.5 s",
         [](Config& c) {
             c.bursts = {{0, 10}, {0.5f, 5}};
             c.lifetime = {10, 10};
         },
         {{1, 10}, {29, 10}, {30, 15}, {120, 15}}},
        {"30 per second for one cycle",
         [](Config& c) {
             c.rate = 30;
             c.lifetime = {10, 10};
         },
         {{2, 1}, {30, 15}, {60, 30}, {120, 30}}},
        {"a looping burst every 0.5 s",
         [](Config& c) {
             c.bursts = {{0, 3}};
             c.duration = 0.5f;
             c.loop = true;
             c.lifetime = {10, 10};
         },
         {{1, 3}, {30, 6}, {59, 6}, {60, 9}}},
        {"a cap on live particles",
         [](Config& c) {
             c.bursts = {{0, 50}};
             c.maxParticles = 20;
         },
         {{1, 20}}},
    };
    for (const Case& c : cases) {
        auto& e = MakeEmitter(c.setup);
        int done = 0;
        for (auto [frames, count] : c.framesToCount) {
            // Frame numbers are totals, so only the difference is run: the first case steps by 1,
            // 28, 1 and 90.
            Frames(frames - done);
            done = frames;
            EXPECT_EQ(e.ParticleCount(), count) << c.what << ", after " << frames << " frames";
        }
        Destroy(&e.Object());
        Frames(1);
    }
}

TEST_F(ParticleEmitterTest, ParticlesDieAtTheEndOfTheirLifeAndTheEmitterFinishesOnce) {
    auto& e = MakeEmitter([](Config& c) { c.bursts = {{0, 5}}; });
    int finished = 0;
    e.Finished().Add([&] { ++finished; });
    Frames(60);  // emitted in frame 1, shown for 60 frames
    EXPECT_EQ(e.ParticleCount(), 5u);
    EXPECT_FALSE(e.IsEmitting());  // the one-second cycle is over
    EXPECT_TRUE(e.IsAlive());
    Frames(1);  // one second old
    EXPECT_EQ(e.ParticleCount(), 0u);
    EXPECT_FALSE(e.IsAlive());
    Frames(30);
    // Thirty more frames have passed since the emitter died, so a signal repeated each frame would
    // show up here.
    EXPECT_EQ(finished, 1);

    auto& r = MakeEmitter([](Config& c) {
        c.bursts = {{0, 40}};
        c.lifetime = {0.5f, 1};
    });
    Frames(1);
    for (const auto& p : r.Particles()) {
        EXPECT_GE(p.lifetime, 0.5f);
        EXPECT_LE(p.lifetime, 1.0f);
    }
    // 46 frames in all, so the particles are 45/60 = 0.75 s old, halfway through the range of
    // lifetimes; 15 more frames bring them to 1 s, the longest life possible.
    Frames(45);
    EXPECT_GT(r.ParticleCount(), 0u);
    EXPECT_LT(r.ParticleCount(), 40u);  // the short-lived ones are gone
    Frames(15);
    EXPECT_EQ(r.ParticleCount(), 0u);
}

TEST_F(ParticleEmitterTest, ColourAndSizeFollowTheirCurvesOverLife) {
    auto& e = MakeEmitter([](Config& c) {
        c.bursts = {{0, 1}};
        c.lifetime = {2, 2};
        c.startSize = {2, 2};
        // At 0.3 of the life, size lies between the keys 1 at 0 and 0.5 at 0.5: 1 - 0.3 = 0.7,
        // times the start size 2 gives 1.4. Colour runs from red to transparent blue: red 0.7,
        // blue 0.3, and alpha 0.7 times the 0.5 of the shape colour, 0.35.
        c.sizeOverLife = {{0, 1}, {0.5f, 0.5f}, {1, 0}};
        c.colorOverLife = {{0, {1, 0, 0, 1}}, {1, {0, 0, 1, 0}}};
        c.speed = {0, 0};
    });
    e.SetColor({1, 1, 1, 0.5f});  // the shape colour tints every particle
    Frames(1 + 36);  // 0.6 s old: 30% of the life
    ASSERT_EQ(e.ParticleCount(), 1u);
    const auto& p = e.Particles()[0];
    EXPECT_NEAR(p.Life(), 0.3f, 1e-5);
    EXPECT_NEAR(e.SizeOf(p), 2 * 0.7f, 1e-4);
    Color c = e.ColorOf(p);
    EXPECT_NEAR(c.r, 0.7f, 1e-4);
    EXPECT_NEAR(c.b, 0.3f, 1e-4);
    EXPECT_NEAR(c.a, 0.7f * 0.5f, 1e-4);

    // The mesh: a circle of that size whose points look up the colour strip at that age.
    const Mesh2D& mesh = e.LocalMesh();
    Vec2 lo, hi;
    mesh.Bounds(lo, hi);
    EXPECT_NEAR(hi.x - lo.x, 1.4f, 1e-3);
    ASSERT_FALSE(mesh.uvs.empty());
    // The strip is 64 texels wide: life 0.3 x 64 = 19.2 falls in texel 19, whose centre is at 19.5
    // / 64.
    EXPECT_NEAR(mesh.uvs[0].x, 19.5f / 64, 1e-6);
    const Texture* strip = e.GetTexture();
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->Width(), 64);
    EXPECT_EQ(strip->Height(), 1);
}

TEST_F(ParticleEmitterTest, TheWorldPassDrawsTheLiveParticlesWithTheirStrip) {
    zan::testing::RecordingRenderer renderer;
    RenderContext context(renderer);
    auto& e = MakeEmitter([](Config& c) {
        c.bursts = {{0, 3}};
        c.shape = ParticleShape::Square;
        c.colorOverLife = {{0, {1, 1, 0, 1}}};
    });
    e.Object().GetTransform().SetPosition({0, 0, 10});
    Frames(1);
    CameraPose pose;
    std::vector<Shape*> shapes{&e};
    WorldRenderer::Draw(renderer, pose, shapes);
    ASSERT_EQ(renderer.calls.size(), 1u);  // one call for the whole emitter
    EXPECT_EQ(renderer.calls[0].texture, e.GetTexture());
    EXPECT_EQ(renderer.calls[0].vertices.size(), 3u * 2 * 3);  // three squares of two triangles

    e.Clear();
    renderer.calls.clear();
    WorldRenderer::Draw(renderer, pose, shapes);
    EXPECT_TRUE(renderer.calls.empty());
}

TEST_F(ParticleEmitterTest, VelocityGravityDragAndSpreadMoveParticles) {
    // After 30 frames of flight x is 2 x 0.5 = 1. The exact fall would be 10 x 0.5 x 0.5 / 2 =
    // 1.25, but the result depends on how the motion is stepped, so the check below only asks for
    // more than 1.
    auto& straight = MakeEmitter([](Config& c) {
        c.bursts = {{0, 1}};
        c.direction = {1, 0, 0};
        c.speed = {2, 2};
        c.gravity = {0, -10, 0};
    });
    auto& dragged = MakeEmitter([](Config& c) {
        c.bursts = {{0, 1}};
        c.direction = {1, 0, 0};
        c.speed = {2, 2};
        c.drag = 1;
    });
    auto& fan = MakeEmitter([](Config& c) {
        c.bursts = {{0, 200}};
        c.maxParticles = 200;
        c.spread = 30;
        c.emitRadius = 0.5f;
    });
    Frames(31);  // emitted in the first frame, then half a second of flight
    const auto& s = straight.Particles()[0];
    EXPECT_NEAR(s.position.x, 1.0f, 1e-4);  // gravity does not touch x
    EXPECT_LT(s.position.y, -1.0f);
    // A speed decaying as exp(-t) covers 2 x (1 - exp(-0.5)), about 0.787, in half a second; the
    // tolerance leaves room for the frame steps.
    EXPECT_NEAR(dragged.Particles()[0].position.x, 2 * (1 - std::exp(-0.5f)), 0.02f);

    float widest = 0;
    for (const auto& p : fan.Particles()) {
        // Passing x before y measures the angle from the upward axis, and abs folds both sides of
        // the fan together. Velocity is used because emitRadius scatters the starting points.
        float angle = std::abs(std::atan2(p.velocity.x, p.velocity.y)) * Rad2Deg;
        EXPECT_LE(angle, 30.0f + 1e-3f);
        widest = std::max(widest, angle);
    }
    EXPECT_GT(widest, 25.0f);  // the spread is used, not just allowed
}

TEST_F(ParticleEmitterTest, TheSameSeedGivesTheSameParticles) {
    // MakeEmitter runs the setup after setting its own seed, so the seed given here wins.
    auto setup = [](int seed) {
        return [seed](Config& c) {
            c.bursts = {{0, 20}};
            c.speed = {0, 5};
            c.spread = 180;
            c.seed = seed;
        };
    };
    auto& a = MakeEmitter(setup(11));
    auto& b = MakeEmitter(setup(11));
    auto& other = MakeEmitter(setup(12));
    Frames(10);
    ASSERT_EQ(a.ParticleCount(), 20u);
    int differences = 0;
    for (std::size_t i = 0; i < 20; ++i) {
        EXPECT_EQ(a.Particles()[i].position, b.Particles()[i].position);
        differences += a.Particles()[i].position == other.Particles()[i].position ? 0 : 1;
    }
    EXPECT_GT(differences, 15);
}

TEST_F(ParticleEmitterTest, WorldParticlesStayBehindWhenTheEmitterMoves) {
    auto burst = [](ParticleSpace space) {
        return [space](Config& c) {
            c.bursts = {{0, 1}};
            c.speed = {0, 0};
            c.space = space;
        };
    };
    auto& local = MakeEmitter(burst(ParticleSpace::Local), "Local");
    auto& world = MakeEmitter(burst(ParticleSpace::World), "World");
    world.Object().GetTransform().SetPosition({1, 0, 0});
    Frames(1);
    // Both emitters move after their particle was emitted. The mesh is in emitter space, so the
    // world particle at (1, 0) is drawn at (1 - 5, 0 - 5) = (-4, -5).
    for (auto* e : {&local, &world}) e->Object().GetTransform().SetPosition({5, 5, 0});
    Frames(1);
    EXPECT_EQ(local.Particles()[0].position, Vec3::Zero());  // rides along, at the emitter
    EXPECT_EQ(world.Particles()[0].position, (Vec3{1, 0, 0}));  // where it was emitted
    Vec2 lo, hi;
    world.LocalMesh().Bounds(lo, hi);
    EXPECT_NEAR((lo.x + hi.x) / 2, -4, 1e-4);  // drawn there, relative to the moved emitter
    EXPECT_NEAR((lo.y + hi.y) / 2, -5, 1e-4);
}

TEST_F(ParticleEmitterTest, StopLetsParticlesDieWhileClearRemovesThem) {
    auto stream = [](Config& c) {
        // One particle per frame, so ages are easy to count: the one emitted in frame k reaches
        // one second in frame k + 60. The first goes at frame 61 and the last of the 30 at frame
        // 90.
        c.rate = 60;
        c.loop = true;
    };
    auto& stopped = MakeEmitter(stream);
    auto& cleared = MakeEmitter(stream);
    Frames(30);
    EXPECT_EQ(stopped.ParticleCount(), 30u);
    stopped.Stop();
    cleared.Clear();
    EXPECT_EQ(cleared.ParticleCount(), 0u);
    Frames(10);
    EXPECT_EQ(stopped.ParticleCount(), 30u);  // none new, none lost yet
    EXPECT_EQ(cleared.ParticleCount(), 10u);  // clearing does not stop the stream
    Frames(21);
    EXPECT_EQ(stopped.ParticleCount(), 29u);  // the first one, emitted in frame 1, has had its second
    Frames(29);
    EXPECT_EQ(stopped.ParticleCount(), 0u);
    EXPECT_FALSE(stopped.IsAlive());

    stopped.Play();  // a new cycle
    Frames(5);
    EXPECT_EQ(stopped.ParticleCount(), 5u);
}

TEST_F(ParticleEmitterTest, ItRunsOnTheGameClockAndRestartsWhenReEnabled) {
    auto& e = MakeEmitter([](Config& c) { c.rate = 60; });
    Frames(10);
    Eng().SetTimeScale(0);
    Frames(10);
    EXPECT_EQ(e.ParticleCount(), 10u);
    // The edit takes effect on a running emitter without a restart: with the time scale still 0,
    // it gains 10 particles in 10 frames.
    e.EditConfig().useRealTime = true;
    Frames(10);
    EXPECT_EQ(e.ParticleCount(), 20u);
    Eng().SetTimeScale(1);

    e.Object().SetActive(false);
    EXPECT_EQ(e.ParticleCount(), 0u);
    e.Object().SetActive(true);  // plays again from the start of a cycle
    // A full cycle of 60 particles, the oldest only 59 frames old, so none has died yet and none
    // of the 20 from before remains.
    Frames(60);
    EXPECT_EQ(e.ParticleCount(), 60u);
    EXPECT_FALSE(e.IsEmitting());
}

TEST_F(ParticleEmitterTest, EmittersComeFromAuthoredFields) {
    // A range may be authored as a pair or as one number: _speed 3 becomes min 3 and max 3.
    // _sizeOverLife is written with its later key first to test the sorting.
    Write("templates/Sparks.json", R"({"name": "Sparks", "components": [{"type": "ParticleEmitter",
        "_color": "#ff8000", "_sortOrder": 4, "_duration": 0.5, "_loop": true, "_playOnEnable": false,
        "_seed": 3, "_rate": 12, "_bursts": [{"time": 0.25, "count": 4}], "_maxParticles": 40,
        "_lifetime": [0.5, 0.75], "_speed": 3, "_direction": [1, 0, 0], "_spread": 15, "_emitRadius": 0.2,
        "_gravity": [0, -9.8, 0], "_drag": 0.5, "_startSize": [0.1, 0.2],
        "_sizeOverLife": [{"time": 1, "value": 0}, {"time": 0, "value": 1}],
        "_startRotation": [0, 90], "_angularVelocity": 45,
        "_colorOverLife": [{"time": 0, "color": "#ffffff"}, {"time": 1, "color": "#ffffff00"}],
        "_shape": "Square", "_segments": 6, "_space": "World", "_useRealTime": true}]})");
    auto& o = Content::LoadTemplate("templates/Sparks")->Instantiate();
    auto* e = o.GetComponent<ParticleEmitter>();
    ASSERT_TRUE(e);
    const Config& c = e->GetConfig();
    EXPECT_EQ(e->GetColor(), Color::FromBytes(255, 128, 0));
    EXPECT_EQ(e->SortOrder(), 4);
    EXPECT_EQ(c.duration, 0.5f);
    EXPECT_TRUE(c.loop);
    EXPECT_FALSE(c.playOnEnable);
    EXPECT_EQ(c.bursts.size(), 1u);
    EXPECT_EQ(c.lifetime.min, 0.5f);
    EXPECT_EQ(c.lifetime.max, 0.75f);
    EXPECT_EQ(c.speed.min, 3);
    EXPECT_EQ(c.speed.max, 3);
    EXPECT_EQ(c.gravity, (Vec3{0, -9.8f, 0}));
    EXPECT_EQ(c.sizeOverLife.front().time, 0);  // keys are put in order
    EXPECT_EQ(c.shape, ParticleShape::Square);
    EXPECT_EQ(c.space, ParticleSpace::World);
    EXPECT_TRUE(c.useRealTime);
    Frames(5);
    EXPECT_EQ(e->ParticleCount(), 0u);  // waits to be played
    EXPECT_FALSE(e->HasPlayed());

    struct Bad {
        const char* field;
        const char* problem;
    };
    for (Bad b : {Bad{R"("_lifetime": 0)", "more than 0 seconds"}, Bad{R"("_rate": -1)", "cannot be negative"},
                  Bad{R"("_speed": [3, 1])", "[min, max]"}, Bad{R"("_space": "Screen")", "unknown ParticleSpace"},
                  Bad{R"("_colorOverLife": [{"time": 2, "color": "#fff000"}])", "between 0 and 1"}}) {
        Write("templates/Bad.json", std::string(R"({"name": "Bad", "components": [{"type": "ParticleEmitter", )") +
                                        b.field + "}]}");
        // The same path is rewritten for each row, so the cache is dropped to make the load read
        // the new text.
        Content::ClearCache();
        try {
            Content::LoadTemplate("templates/Bad");
            ADD_FAILURE() << "loaded " << b.field;
        } catch (const ContentError& err) {
            EXPECT_NE(std::string(err.what()).find(b.problem), std::string::npos) << err.what();
            // The error must point into the first component, at a field whose name starts with an
            // underscore.
            EXPECT_NE(err.JsonPath().find("/components/0/_"), std::string::npos) << err.what();
        }
    }
}

}  // namespace
