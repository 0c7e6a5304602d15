// Authored fields of particle emitters, effect groups and self-destroying effects.
#include <algorithm>

#include "platform/content/TypeRegistry.h"
#include "platform/particles/AutoDestroy.h"
#include "platform/particles/ParticleEffects.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/particles/ParticleTypes.h"

namespace engine {

// A range is a number (always that value) or [min, max].
template <>
struct FieldCodec<ParticleEmitter::Range> {
    // Turns 0.5 into {0.5, 0.5} and [1, 2] into {1, 2}; [2, 1] is refused. Equal ends are allowed.
    // Checks on ranges elsewhere can therefore look at min alone.
    static void Read(ParticleEmitter::Range& out, const ContentJson& j, ReadContext& ctx) {
        if (j.is_number()) {
            out.min = out.max = j.get<float>();
            return;
        }
        if (!j.is_array() || j.size() != 2) ctx.Fail("expected a number or [min, max], got " + content_detail::Describe(j));
        float v[2];
        content_detail::Components(j, ctx, v, 2, "[min, max]");
        if (v[1] < v[0]) ctx.Fail("the largest value goes second: [min, max]");
        out = {v[0], v[1]};
    }
};

namespace {

using E = ParticleEmitter;
using Config = ParticleEmitter::Config;

// A field of the emitter's Config, with an optional check of the value read.
template <class F>
auto ConfigField(F Config::*member, bool (*valid)(const F&) = nullptr, const char* problem = "") {
    // The lambda outlives this call and keeps only the pointers, so the problem text has to be a
    // string literal or something else that lasts as long as the registration.
    return [member, valid, problem](E& e, const ContentJson& j, ReadContext& ctx) {
        F value{};
        ReadValue(value, j, ctx);
        if (valid && !valid(value)) ctx.Fail(problem);
        // The value is read and checked in a local first, then written through EditConfig, so that
        // the emitter also rebuilds its colour strip.
        e.EditConfig().*member = std::move(value);
    };
}

template <class Key>
auto SortedKeys(std::vector<Key> Config::*member) {
    // Reads a curve's keys, requires each time to lie in 0..1, and stores them sorted, because
    // SizeOf and GradientAt find their place by binary search. Content may list the keys in any
    // order.
    return [member](E& e, const ContentJson& j, ReadContext& ctx) {
        std::vector<Key> keys;
        ReadValue(keys, j, ctx);
        // Checked before sorting, so the index in the message is the position the author wrote.
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (keys[i].time < 0 || keys[i].time > 1) {
                // Both scopes have to stay alive until Fail runs, so that the message can point at
                // the time of this key.
                auto s1 = ctx.Enter(i);
                auto s2 = ctx.Enter("time");
                ctx.Fail("a time over the life is between 0 and 1");
            }
        // A stable sort keeps keys of equal time in their authored order, which allows a sudden
        // step: with value 1 and then value 0 both at 0.5, the curve runs towards 1 and is 0 from
        // 0.5 on.
        std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
        e.EditConfig().*member = std::move(keys);
    };
}

}  // namespace

// The quoted names are the ones content uses, so changing one breaks content that has it, while
// renaming a C++ member does not. The emitter declares this function a friend, which lets it name
// members that are not public.
void RegisterParticleTypes() {
    RegisterEnum<ParticleSpace>("ParticleSpace", {{"Local", ParticleSpace::Local}, {"World", ParticleSpace::World}});
    RegisterEnum<ParticleShape>("ParticleShape",
                                {{"Circle", ParticleShape::Circle}, {"Square", ParticleShape::Square}});
    // The records read plain values without limits. Negative burst times and counts are refused by
    // the check on the emitter's whole list, and key times by SortedKeys.
    RegisterRecord<E::Burst>("ParticleBurst").Field("time", &E::Burst::time).Field("count", &E::Burst::count);
    RegisterRecord<E::SizeKey>("ParticleSizeKey").Field("time", &E::SizeKey::time).Field("value", &E::SizeKey::value);
    RegisterRecord<E::ColorKey>("ParticleColorKey")
        .Field("time", &E::ColorKey::time)
        .Field("color", &E::ColorKey::color);

    // Members of the emitter itself use Field; settings inside Config use Custom, because they
    // must be written through EditConfig. Fields with a check spell out their type, as in
    // ConfigField<float>, since the compiler cannot deduce it from a lambda, and the lambda must
    // capture nothing to become a function pointer. The limits apply to content only: code that
    // calls EditConfig bypasses them, which is why the emitter clamps duration, lifetime and
    // segments again.
    RegisterComponent<ParticleEmitter>("ParticleEmitter")
        .Field("_color", &ParticleEmitter::_color)
        .Field("_sortOrder", &ParticleEmitter::_sortOrder)
        .Custom("_duration", ConfigField<float>(&Config::duration, [](const float& v) { return v > 0; },
                                                "a cycle lasts more than 0 seconds"))
        .Custom("_loop", ConfigField(&Config::loop))
        .Custom("_playOnEnable", ConfigField(&Config::playOnEnable))
        .Custom("_useRealTime", ConfigField(&Config::useRealTime))
        .Custom("_seed", ConfigField(&Config::seed))
        .Custom("_rate", ConfigField<float>(&Config::rate, [](const float& v) { return v >= 0; },
                                            "a rate cannot be negative"))
        .Custom("_bursts", ConfigField<std::vector<E::Burst>>(
                               &Config::bursts,
                               [](const std::vector<E::Burst>& b) {
                                   // An empty list passes, and so does a burst with count 0, which
                                   // spawns nothing.
                                   return std::all_of(b.begin(), b.end(),
                                                      [](const E::Burst& x) { return x.count >= 0 && x.time >= 0; });
                               },
                               "burst times and counts cannot be negative"))
        .Custom("_maxParticles", ConfigField<int>(&Config::maxParticles, [](const int& v) { return v >= 0; },
                                                  "a maximum cannot be negative"))
        .Custom("_lifetime", ConfigField<E::Range>(&Config::lifetime, [](const E::Range& r) { return r.min > 0; },
                                                   "particles live more than 0 seconds"))
        .Custom("_speed", ConfigField(&Config::speed))
        .Custom("_direction", ConfigField(&Config::direction))
        .Custom("_spread", ConfigField(&Config::spread))
        .Custom("_emitRadius", ConfigField(&Config::emitRadius))
        .Custom("_gravity", ConfigField(&Config::gravity))
        .Custom("_drag", ConfigField<float>(&Config::drag, [](const float& v) { return v >= 0; },
                                            "drag cannot be negative"))
        .Custom("_startSize", ConfigField(&Config::startSize))
        .Custom("_sizeOverLife", SortedKeys(&Config::sizeOverLife))
        .Custom("_startRotation", ConfigField(&Config::startRotation))
        .Custom("_angularVelocity", ConfigField(&Config::angularVelocity))
        .Custom("_colorOverLife", SortedKeys(&Config::colorOverLife))
        .Custom("_shape", ConfigField(&Config::shape))
        .Custom("_segments", ConfigField<int>(&Config::segments, [](const int& v) { return v >= 3; },
                                              "a circle has at least 3 segments"))
        .Custom("_space", ConfigField(&Config::space));
    // These two have no authored fields; registering them makes them available to content by name.
    RegisterComponent<ParticleEffects>("ParticleEffects");
    RegisterComponent<AutoDestroy>("AutoDestroy");
}

}  // namespace engine
