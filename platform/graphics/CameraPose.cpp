/*
 * Converts points between world, view and screen space, and blends or builds the rotations that
 * poses use. Both projection directions share FocalLength, so they scale by the same
 * pixels-per-unit figure and undo each other at a given depth.
 */
#include "platform/graphics/CameraPose.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CameraPose::FocalLength(SizeI screen) const {
    float fov = std::clamp(fieldOfView, 1.0f, 179.0f);
    // Half the screen height over the tangent of half the angle: 1080 pixels at 60 degrees gives
    // 540 / 0.577, about 935.
    return static_cast<float>(screen.h) * 0.5f / std::tan(fov * 0.5f * Deg2Rad);
}

Vec2 CameraPose::ViewToScreen(Vec3 v, SizeI screen) const {
    // Divides by depth, so callers must pass v.z above zero; WorldToScreen rejects points nearer
    // than the near plane first.
    float f = FocalLength(screen) / v.z;
    return {static_cast<float>(screen.w) * 0.5f + v.x * f, static_cast<float>(screen.h) * 0.5f - v.y * f};
}

std::optional<Vec3> CameraPose::WorldToScreen(Vec3 world, SizeI screen) const {
    Vec3 v = ToView(world);
    if (v.z < nearClip || v.z > farClip) return std::nullopt;
    Vec2 s = ViewToScreen(v, screen);
    return Vec3{s.x, s.y, v.z};
}

Vec3 CameraPose::ScreenToWorld(Vec2 p, float depth, SizeI screen) const {
    float f = FocalLength(screen);
    // Inverts ViewToScreen; y is subtracted from the centre because screen y runs down while view
    // y runs up.
    Vec3 v{(p.x - static_cast<float>(screen.w) * 0.5f) * depth / f, (static_cast<float>(screen.h) * 0.5f - p.y) * depth / f,
           depth};
    return FromView(v);
}

CameraPose CameraPose::Lerp(const CameraPose& a, const CameraPose& b, float t) {
    CameraPose r;
    r.position = engine::Lerp(a.position, b.position, t);
    r.rotation = Slerp(a.rotation, b.rotation, t);
    r.fieldOfView = engine::Lerp(a.fieldOfView, b.fieldOfView, t);
    r.nearClip = engine::Lerp(a.nearClip, b.nearClip, t);
    r.farClip = engine::Lerp(a.farClip, b.farClip, t);
    return r;
}

Quat Slerp(Quat a, Quat b, float t) {
    float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // q and -q are the same rotation, so flipping b when the dot product is negative picks the
    // shorter way round.
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    float wa, wb;
    // Nearly equal rotations make sin(theta) approach zero, so plain linear weights replace the
    // division; the normalisation below restores unit length.
    if (d > 0.9995f) {
        wa = 1 - t;
        wb = t;
    } else {
        float theta = std::acos(std::clamp(d, -1.0f, 1.0f));
        float s = std::sin(theta);
        wa = std::sin((1 - t) * theta) / s;
        wb = std::sin(t * theta) / s;
    }
    Quat q{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
    float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return n > 1e-9f ? Quat{q.x / n, q.y / n, q.z / n, q.w / n} : Quat{};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    Vec3 f = forward.Normalized();
    if (f.Length() < 1e-6f) return {};
    Vec3 r = Cross(up, f).Normalized();
    if (r.Length() < 1e-6f) r = Cross(Vec3::Forward(), f).Normalized();  // looking straight along `up`
    // Reached when forward, up and the z axis are all parallel, which makes both cross products
    // vanish.
    if (r.Length() < 1e-6f) r = Vec3::Right();
    Vec3 u = Cross(f, r);
    // Rotation matrix with columns r, u, f -> quaternion.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quat q;
    // Each branch takes the root for the largest quaternion part available, keeping the divisor s
    // away from zero. A half turn about y has diagonal -1, 1, -1 and trace -1, so the m11 branch
    // runs with s = 4 and yields y = 1, the rest 0.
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

}  // namespace engine
