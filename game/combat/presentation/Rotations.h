#pragma once
// Rotation helpers the presentation needs and the engine's Quat lacks (for
// look rotations, see engine::LookRotation in platform/graphics/CameraPose.h).
#include <cmath>

#include "platform/core/Math.h"

namespace presentation {

// Normalized blend from a to b, along the shorter arc.
inline engine::Quat Nlerp(engine::Quat a, engine::Quat b, float t) {
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    float sign = dot < 0 ? -1.0f : 1.0f;
    engine::Quat q{a.x + (b.x * sign - a.x) * t, a.y + (b.y * sign - a.y) * t, a.z + (b.z * sign - a.z) * t,
                   a.w + (b.w * sign - a.w) * t};
    float len = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return len > 1e-6f ? engine::Quat{q.x / len, q.y / len, q.z / len, q.w / len} : b;
}

}  // namespace presentation
