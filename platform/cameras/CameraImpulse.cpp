/*
 * Computes a shake's fading offset purely from the clock time passed in, so the same time gives
 * the same offset.
 */
#include "platform/cameras/CameraImpulse.h"

#include <cmath>

namespace engine {

float CameraImpulse::Envelope(double now) const {
    double t = now - start;
    if (t < 0 || duration <= 0 || t >= duration) return 0;
    // With a duration of 0.4, 0.2 seconds in gives k = 0.5 and an envelope of 0.25.
    float k = 1.0f - static_cast<float>(t / duration);
    return k * k;
}

Vec2 CameraImpulse::OffsetAt(double now) const {
    float e = Envelope(now);
    if (e <= 0) return {};
    float phase = 2 * Pi * frequency * static_cast<float>(now - start);
    // Two incommensurate wobbles so the shake does not trace a line.
    float sx = std::sin(phase + 0.5f * Pi);
    float sy = std::sin(phase * 1.37f + 1.1f);
    float a = strength * amplitude * e;
    return {direction.x * sx * a, direction.y * sy * a};
}

}  // namespace engine
