#pragma once
// Where a camera is and how it sees: the value the Camera component takes
// from its object, that virtual cameras produce and blend, and that the
// world pass projects with.
//
// View space: the camera at the origin looking down +z, +y up, +x right.
// Screen: pixels, origin top-left, y down; the vertical field of view spans
// the screen's height, the horizontal one follows the aspect ratio.
#include <optional>

#include "platform/core/Math.h"
#include "platform/render/Renderer.h"

namespace engine {

struct CameraPose {
    Vec3 position{0, 0, -10};
    Quat rotation{};
    float fieldOfView = 60;  // vertical, degrees (kept within 1..179)
    float nearClip = 0.1f;
    float farClip = 1000;

    Vec3 Forward() const { return rotation * Vec3::Forward(); }
    Vec3 ToView(Vec3 world) const { return rotation.Inverse() * (world - position); }
    Vec3 FromView(Vec3 view) const { return position + rotation * view; }
    // Pixels per world unit at view depth 1.
    float FocalLength(SizeI screen) const;

    // Screen x, y and the view depth in z; nullopt when the point is nearer
    // than the near plane (or behind the camera) or beyond the far plane.
    std::optional<Vec3> WorldToScreen(Vec3 world, SizeI screen) const;
    // A view-space point (depth > 0) to the screen.
    Vec2 ViewToScreen(Vec3 view, SizeI screen) const;
    // The world point under a screen position at view depth `depth`.
    Vec3 ScreenToWorld(Vec2 screenPoint, float depth, SizeI screen) const;

    // Straight blend of position, lens and clip planes; shortest-arc rotation.
    static CameraPose Lerp(const CameraPose& a, const CameraPose& b, float t);
};

// Shortest-arc spherical interpolation of unit rotations.
Quat Slerp(Quat a, Quat b, float t);
// The rotation that turns +z to `forward` with +y kept as close to `up` as it can be.
Quat LookRotation(Vec3 forward, Vec3 up = Vec3::Up());

}  // namespace engine
