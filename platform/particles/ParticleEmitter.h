#pragma once
// ParticleEmitter: a shape whose mesh is its live particles, drawn by the
// world pass like any other shape (flat in its object's XY plane, tinted by
// the shape colour).
//
// Emission runs in cycles of `duration` seconds (repeating when `loop`): a
// continuous `rate` per second, plus `bursts` of a count at times within the
// cycle. Each particle gets a lifetime, a speed along `direction` turned by up
// to `spread` degrees about the object's z axis, a start size and rotation,
// all drawn from the emitter's seeded generator; it then falls with `gravity`,
// slows with `drag` (a fraction of its speed per second), and takes its size
// (start size x size over life) and colour (colour over life) from how far
// through its life it is. Curves are keys over life 0..1, held flat before
// the first key and after the last.
//
// Simulation space: Local particles move with the object; World particles
// stay where they were emitted while the object moves on.
//
// Each late frame the emitter simulates the frame's delta of the game clock
// (nothing while the time scale is 0) or the real clock. Headless runs
// simulate the same way; only the mesh is left unbuilt until something draws.
//
// Play() starts a cycle unless one is emitting; Stop() ends emission and lets
// the live particles finish; Clear() removes the live particles. Finished()
// is raised when the emitter has stopped emitting and its last particle died.
#include <vector>

#include "platform/core/Event.h"
#include "platform/graphics/Shape.h"
#include "platform/particles/ParticleRandom.h"
#include "platform/render/Texture.h"

namespace engine {

class Renderer;

enum class ParticleSpace { Local, World };
enum class ParticleShape { Circle, Square };

class ParticleEmitter : public Shape {
public:
    // A value drawn evenly between min and max; authored as a number or [min, max].
    struct Range {
        float min = 0, max = 0;
        float Pick(ParticleRandom& random) const { return random.Range(min, max); }
    };
    struct Burst {
        float time = 0;  // seconds into the cycle
        int count = 0;
    };
    struct SizeKey {
        float time = 0;  // 0..1 of the life
        float value = 1;
    };
    struct ColorKey {
        float time = 0;  // 0..1 of the life
        Color color;
    };
    struct Config {
        float duration = 1;
        bool loop = false;
        bool playOnEnable = true;
        bool useRealTime = false;
        int seed = 0;  // 0: each emitter takes the next of a process-wide sequence
        float rate = 0;
        std::vector<Burst> bursts;
        int maxParticles = 100;
        Range lifetime{1, 1};
        Range speed{1, 1};
        Vec3 direction{0, 1, 0};
        float spread = 0;      // degrees either side of `direction`
        float emitRadius = 0;  // particles start within this circle around the origin
        Vec3 gravity{};        // units / s^2, in the simulation space
        float drag = 0;
        Range startSize{0.1f, 0.1f};  // diameter (circles) or side (squares)
        std::vector<SizeKey> sizeOverLife;
        Range startRotation{};    // degrees
        Range angularVelocity{};  // degrees / s
        std::vector<ColorKey> colorOverLife;
        ParticleShape shape = ParticleShape::Circle;
        int segments = 10;  // of a circle
        ParticleSpace space = ParticleSpace::Local;
    };
    struct Particle {
        Vec3 position;  // in the simulation space
        Vec3 velocity;
        float age = 0, lifetime = 1;
        float size = 0.1f;
        float rotation = 0, angularVelocity = 0;
        float Life() const { return lifetime > 0 ? age / lifetime : 1.0f; }  // 0..1
    };

    ParticleEmitter();
    ~ParticleEmitter() override;

    const Config& GetConfig() const { return _config; }
    // Changes take effect for particles emitted afterwards (colours: at once).
    Config& EditConfig();

    void Play();
    void Stop();
    void Clear();
    // Emits `count` particles at once, playing or not.
    void Emit(int count);
    bool IsEmitting() const { return _emitting; }
    // Emitting, or particles still alive.
    bool IsAlive() const { return _emitting || !_particles.empty(); }
    bool HasPlayed() const { return _hasPlayed; }
    Event<>& Finished() { return _finished; }

    // Runs the simulation for `seconds` by hand (the frame loop calls it itself).
    void Simulate(double seconds);

    const std::vector<Particle>& Particles() const { return _particles; }
    std::size_t ParticleCount() const { return _particles.size(); }
    float SizeOf(const Particle& p) const;
    // Colour over life x the shape colour. Drawn in 64 steps over the life.
    Color ColorOf(const Particle& p) const;

    // The colour-over-life strip the mesh looks its colours up in; null
    // without colour over life.
    const Texture* GetTexture() const override;

    friend void RegisterParticleTypes();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    Mesh2D BuildMesh(int detail) const override;
    // Circles get as many segments as the largest particle needs on screen.
    int Detail(float pixelsPerUnit) const override;

private:
    static constexpr int RampWidth = 64;

    void Spawn();
    void Emission(double seconds);
    Color GradientAt(float life) const;

    Config _config;
    ParticleRandom _random;
    bool _seeded = false;
    std::vector<Particle> _particles;
    bool _emitting = false;
    bool _hasPlayed = false;
    bool _wasAlive = false;
    double _time = 0;          // seconds into the cycle
    std::size_t _nextBurst = 0;  // bursts of this cycle below this index are out
    double _rateDebt = 0;      // fraction of a particle owed by the rate
    Signal<> _finished;
    mutable TexturePtr _ramp;
    mutable const Renderer* _rampRenderer = nullptr;
    mutable bool _rampDirty = true;
};

}  // namespace engine
