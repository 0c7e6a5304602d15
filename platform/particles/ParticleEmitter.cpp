/*
 * Simulates particles on the CPU and turns the live ones into one 2D mesh. Play or Emit seeds the
 * generator; each late frame Simulate ages and moves the particles, lets Emission add new ones
 * through Spawn, and raises the finished signal once activity has ended. Drawing reads the same
 * particle list: Detail derives a segment count for circles, BuildMesh lays out the outlines, and
 * GetTexture supplies the colour strip their uvs point into. Bursts and curve keys must be sorted
 * by time, since the code walks or searches them in order.
 */
#include "platform/particles/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/Image.h"
#include "platform/render/RenderContext.h"

namespace engine {

namespace {

// Frame steps of 1/60 s do not add up exactly; moments this close count as reached.
constexpr double Epsilon = 1e-6;

// Steps the counter before use, so the seeds run 7919, 15838 and so on, and emitters without a
// configured seed differ from each other.
std::uint64_t NextAutoSeed() {
    static std::uint64_t counter = 0;
    return ++counter * 7919;
}

}  // namespace

ParticleEmitter::ParticleEmitter() = default;
ParticleEmitter::~ParticleEmitter() = default;

// Each call marks the colour strip for rebuilding, whatever is changed. Fetch the reference again
// for every edit, as a write through a kept one does not set the flag.
ParticleEmitter::Config& ParticleEmitter::EditConfig() {
    _rampDirty = true;
    return _config;
}

// ------------------------------------------------------------ playback

void ParticleEmitter::Play() {
    // Seeds once per emitter: a later Play carries on the random sequence instead of repeating it,
    // and a seed changed after this has no effect.
    if (!_seeded) {
        _random.Seed(_config.seed != 0 ? static_cast<std::uint64_t>(_config.seed) : NextAutoSeed());
        _seeded = true;
    }
    _hasPlayed = true;
    if (_emitting) return;
    _emitting = true;
    _time = 0;
    _nextBurst = 0;
    _rateDebt = 0;
}

void ParticleEmitter::Stop() { _emitting = false; }

// Leaves _wasAlive alone, so if emission has stopped and the last Simulate ended alive, the next
// one raises the finished signal.
void ParticleEmitter::Clear() {
    _particles.clear();
    MarkDirty();
}

// Leaves the cycle's time, bursts and rate debt untouched. The maxParticles cap still applies, and
// a count of zero or less spawns nothing but counts as played.
void ParticleEmitter::Emit(int count) {
    if (!_seeded) {
        _random.Seed(_config.seed != 0 ? static_cast<std::uint64_t>(_config.seed) : NextAutoSeed());
        _seeded = true;
    }
    _hasPlayed = true;
    for (int i = 0; i < count; ++i) Spawn();
    MarkDirty();
}

void ParticleEmitter::OnEnable() {
    Shape::OnEnable();
    if (_config.playOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
    Shape::OnDisable();
    // An effect switched off does not resume mid-flight when switched on.
    _emitting = false;
    _particles.clear();
    // Without this reset the next Simulate would take the emptied list for a natural end and raise
    // the finished signal.
    _wasAlive = false;
    MarkDirty();
}

void ParticleEmitter::OnLateFrame() { Simulate(_config.useRealTime ? Time::RealDeltaTime() : Time::DeltaTime()); }

// ------------------------------------------------------------ simulation

void ParticleEmitter::Simulate(double seconds) {
    // Nothing to move, nothing to emit, nothing to finish: the frame changes nothing.
    if (_particles.empty() && !_emitting && !_wasAlive) return;
    const float dt = static_cast<float>(std::max(0.0, seconds));
    // Exponential decay makes the drag factor independent of the frame rate: a drag of 2 over 0.5
    // s keeps exp(-1), about 0.37 of the velocity, in one step or in thirty.
    const float keep = _config.drag > 0 ? std::exp(-_config.drag * dt) : 1.0f;
    std::erase_if(_particles, [&](Particle& p) {
        p.age += dt;
        if (p.age + Epsilon >= p.lifetime) return true;
        p.velocity += _config.gravity * dt;
        p.velocity *= keep;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
        return false;
    });
    // Runs after the movement pass, so new particles start at age 0 and first move in the next
    // Simulate.
    if (_emitting) Emission(std::max(0.0, seconds));
    MarkDirty();

    bool alive = IsAlive();
    if (_wasAlive && !alive) {
        // Reset before the signal, with no member touched after it, so a handler may call Play and
        // the next Simulate tracks the new run.
        _wasAlive = false;
        _finished();
        return;
    }
    _wasAlive = alive;
}

void ParticleEmitter::Emission(double seconds) {
    // The floor keeps a zero duration from producing cycles that use up no time.
    const double duration = std::max(1e-3f, _config.duration);
    double remaining = seconds;
    // Each pass covers the part of the frame that falls in one cycle. With a duration of 1, _time
    // at 0.9 and a 0.25 s frame, a looping emitter takes steps of 0.1 and 0.15 and ends at _time
    // 0.15.
    for (int cycles = 0; _emitting; ++cycles) {
        double step = std::min(remaining, duration - _time);
        double end = _time + step;
        _rateDebt += _config.rate * step;
        // At a rate of 10, a 1/60 s frame adds about 0.167, so a particle is due every sixth
        // frame. Epsilon lets a sum just under 1 count, and the clamp below removes the tiny
        // negative rest that leaves.
        int owed = static_cast<int>(std::floor(_rateDebt + Epsilon));
        _rateDebt = std::max(0.0, _rateDebt - owed);
        for (int i = 0; i < owed; ++i) Spawn();
        while (_nextBurst < _config.bursts.size() && _config.bursts[_nextBurst].time <= end + Epsilon) {
            for (int i = 0; i < _config.bursts[_nextBurst].count; ++i) Spawn();
            ++_nextBurst;
        }
        _time = end;
        remaining -= step;
        if (_time + Epsilon < duration) break;
        // The cycle is over: bursts authored past its end still go out with it.
        while (_nextBurst < _config.bursts.size()) {
            for (int i = 0; i < _config.bursts[_nextBurst].count; ++i) Spawn();
            ++_nextBurst;
        }
        if (!_config.loop) {
            _emitting = false;
            break;
        }
        _time = 0;
        _nextBurst = 0;
        if (cycles >= 100) break;  // a hitch of a hundred cycles: the rest of it emits nothing
        if (remaining <= Epsilon) {
            // Bursts at the very start of the next cycle belong to this frame.
            while (_nextBurst < _config.bursts.size() && _config.bursts[_nextBurst].time <= Epsilon) {
                for (int i = 0; i < _config.bursts[_nextBurst].count; ++i) Spawn();
                // Advancing the index here keeps the next frame from releasing the same bursts
                // again.
                ++_nextBurst;
            }
            break;
        }
    }
}

void ParticleEmitter::Spawn() {
    // Particles over the cap are dropped, not postponed: Emission has already settled their debt,
    // so a full emitter does not catch up later.
    if (static_cast<int>(_particles.size()) >= _config.maxParticles) return;
    const Config& c = _config;
    Particle p;
    // The order of the draws from here on is part of what a seed means; reordering them, or adding
    // one, changes every seeded effect. The floor keeps the lifetime above zero for the division
    // in Life().
    p.lifetime = std::max(1e-3f, c.lifetime.Pick(_random));
    float angle = c.spread != 0 ? _random.Range(-c.spread, c.spread) : 0.0f;
    Vec3 dir = Quat::AngleAxis(angle, Vec3::Forward()) * c.direction.Normalized();
    Vec3 velocity = dir * c.speed.Pick(_random);
    Vec3 offset{};
    if (c.emitRadius > 0) {
        // Even over the disc: the radius goes with the square root.
        float r = c.emitRadius * std::sqrt(_random.Value());
        // A draw of 0.25 for the radius gives half of emitRadius, and the circle within that holds
        // a quarter of the area.
        float a = _random.Range(0, 2 * Pi);
        offset = {r * std::cos(a), r * std::sin(a), 0};
    }
    p.size = c.startSize.Pick(_random);
    p.rotation = c.startRotation.Pick(_random);
    p.angularVelocity = c.angularVelocity.Pick(_random);
    if (c.space == ParticleSpace::World) {
        const Transform& t = GetTransform();
        p.position = t.TransformPoint(offset);
        // Only rotated, so the object's scale does not change the speed.
        p.velocity = t.Rotation() * velocity;
    } else {
        p.position = offset;
        p.velocity = velocity;
    }
    _particles.push_back(p);
}

// ------------------------------------------------------------ appearance

float ParticleEmitter::SizeOf(const Particle& p) const {
    const auto& keys = _config.sizeOverLife;
    float life = Clamp01(p.Life());
    float factor = 1;
    if (!keys.empty()) {
        if (life <= keys.front().time) {
            factor = keys.front().value;
        } else if (life >= keys.back().time) {
            factor = keys.back().value;
        } else {
            // Finds the first key later than life. The two checks above rule out both ends, so b
            // and the key before it exist. With keys 1 at time 0 and 0 at time 1, life 0.25 gives
            // a factor of 0.75.
            auto b = std::upper_bound(keys.begin(), keys.end(), life,
                                      [](float t, const SizeKey& k) { return t < k.time; });
            auto a = b - 1;
            float span = b->time - a->time;
            factor = Lerp(a->value, b->value, span > 0 ? (life - a->time) / span : 1.0f);
        }
    }
    return p.size * factor;
}

Color ParticleEmitter::GradientAt(float life) const {
    const auto& keys = _config.colorOverLife;
    // White is neutral in ColorOf's product, leaving the plain shape colour.
    if (keys.empty()) return Color::White();
    if (life <= keys.front().time) return keys.front().color;
    if (life >= keys.back().time) return keys.back().color;
    auto b = std::upper_bound(keys.begin(), keys.end(), life, [](float t, const ColorKey& k) { return t < k.time; });
    auto a = b - 1;
    float span = b->time - a->time;
    return Lerp(a->color, b->color, span > 0 ? (life - a->time) / span : 1.0f);
}

Color ParticleEmitter::ColorOf(const Particle& p) const {
    Color g = GradientAt(Clamp01(p.Life()));
    Color f = GetColor();
    return {g.r * f.r, g.g * f.g, g.b * f.b, g.a * f.a};
}

const Texture* ParticleEmitter::GetTexture() const {
    if (_config.colorOverLife.empty()) return nullptr;
    // Colours over life come from a strip texture: a mesh vertex carries no
    // colour of its own, but it carries a uv, and the renderer multiplies the
    // texel there by the shape colour. Each particle's uv points at its age.
    Renderer& renderer = RenderContext::CurrentRenderer();
    if (_ramp && !_rampDirty && _rampRenderer == &renderer) return _ramp.get();
    Image strip(RampWidth, 1);
    // Samples at texel centres, from 0.5/64 to 63.5/64, the same points BuildMesh aims its uvs at.
    for (int i = 0; i < RampWidth; ++i)
        strip.Set(i, 0, GradientAt((static_cast<float>(i) + 0.5f) / RampWidth));
    _ramp = renderer.CreateTexture(strip);
    _rampRenderer = &renderer;
    _rampDirty = false;
    return _ramp.get();
}

int ParticleEmitter::Detail(float pixelsPerUnit) const {
    if (_config.shape != ParticleShape::Circle) return 0;
    float largest = 0;
    // All circles share one segment count, so the largest sets it.
    for (const Particle& p : _particles) largest = std::max(largest, SizeOf(p));
    return CurveSegments(largest * 0.5f * pixelsPerUnit, std::max(3, _config.segments), 6);
}

Mesh2D ParticleEmitter::BuildMesh(int detail) const {
    Mesh2D mesh;
    if (_particles.empty()) return mesh;
    const bool world = _config.space == ParticleSpace::World;
    const Transform& t = GetTransform();
    float scale = 1;
    if (world) {
        Vec3 s = t.LossyScale();
        // The mesh is in the object's local space, so world sizes are divided by its scale: at
        // scale 2, a size of 0.4 becomes 0.2. A scale near zero collapses the particles instead of
        // dividing by it.
        scale = std::abs(s.x) > 1e-6f ? 1.0f / std::abs(s.x) : 0.0f;
    }
    const bool circle = _config.shape == ParticleShape::Circle;
    const int corners = circle ? std::max(3, detail > 0 ? detail : _config.segments) : 4;
    mesh.points.reserve(_particles.size() * static_cast<std::size_t>(corners + 1));
    mesh.uvs.reserve(mesh.points.capacity());
    for (const Particle& p : _particles) {
        Vec3 local = world ? t.InverseTransformPoint(p.position) : p.position;
        Vec2 centre{local.x, local.y};
        float half = SizeOf(p) * scale * 0.5f;
        // The texel of this particle's age, at its centre, so no filtering blurs it.
        float step = std::min(static_cast<float>(RampWidth - 1), std::floor(Clamp01(p.Life()) * RampWidth));
        // Life 0.5 gives step 32 and u = 32.5/64. At life 1 the floor would give 64, which the min
        // holds to the last texel, 63.
        Vec2 uv{(step + 0.5f) / RampWidth, 0.5f};
        int base = static_cast<int>(mesh.points.size());
        float a0 = p.rotation * Deg2Rad + (circle ? 0.0f : Pi / 4);
        // A square's corners sit on its diagonals: size 1 gives half 0.5 and r about 0.707, which
        // puts an unrotated corner at (0.5, 0.5).
        float r = circle ? half : half * std::sqrt(2.0f);
        mesh.points.push_back(centre);
        mesh.uvs.push_back(uv);
        for (int k = 0; k < corners; ++k) {
            float a = a0 + 2 * Pi * static_cast<float>(k) / static_cast<float>(corners);
            mesh.points.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
            mesh.uvs.push_back(uv);
        }
        // One flat colour per particle: a strip across its corners draws the
        // same pixels as a fan from the centre, with tighter triangles.
        AppendConvexStrip(mesh.indices, base, 1, corners, 0);
    }
    return mesh;
}

}  // namespace engine
