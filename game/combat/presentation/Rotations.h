#pragma once
// Rotation helpers the presentation needs and the engine's Quat lacks.
#include <cmath>

#include "platform/core/Math.h"

namespace presentation {

// The rotation whose forward (+z) is `forward` and whose up is as close to
// `up` as it can be.
inline engine::Quat LookRotation(engine::Vec3 forward, engine::Vec3 up) {
    using engine::Vec3;
    Vec3 f = forward.Normalized();
    Vec3 r = engine::Cross(up, f).Normalized();
    if (r.Length() < 1e-5f) r = engine::Cross(Vec3::Forward(), f).Normalized();  // looking straight up or down
    Vec3 u = engine::Cross(f, r);
    // Rotation matrix with columns r, u, f to a quaternion.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    engine::Quat q;
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q;
}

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
