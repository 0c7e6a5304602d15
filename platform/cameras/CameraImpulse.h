#pragma once
// One camera shake: a strength-scaled wobble that fades out over its
// duration. Offsets of impulses that overlap add up.
#include "platform/core/Math.h"

namespace engine {

struct CameraImpulse {
    double start = 0;        // clock seconds when generated
    float strength = 1;
    float amplitude = 0.25f; // world units of offset at strength 1, at the start
    float duration = 0.4f;   // seconds until it is still
    float frequency = 18;    // wobbles per second
    Vec2 direction{1, 0.6f}; // relative weight of the sideways (x) and vertical (y) wobble

    bool Finished(double now) const { return now - start >= duration; }
    // Envelope 1 at the start falling to 0 at the end (quadratic fade).
    float Envelope(double now) const;
    // Offset along the camera's right (x) and up (y) at clock time `now`.
    Vec2 OffsetAt(double now) const;
};

}  // namespace engine
