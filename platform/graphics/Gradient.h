#pragma once
// A two-colour fill for shapes. Linear: `from` at one edge of the shape,
// `to` at the opposite edge along `angle`. Radial: `from` at `center`, `to`
// at `radius` and beyond. The shape's colour multiplies the result, so fades
// and tints keep working on gradient shapes.
#include "platform/core/Math.h"

namespace engine {

struct Gradient {
    enum class Kind { None, Linear, Radial };
    Kind kind = Kind::None;
    Color from = Color::White();
    Color to = Color::White();
    float angle = 90;  // linear: direction from `from` to `to`, degrees; 0 = +x, 90 = +y (up)
    Vec2 center{};     // radial, in the shape's local units
    float radius = 0;  // radial; 0 = out to the shape's farthest point

    static Gradient Linear(Color from, Color to, float angleDegrees = 90) {
        Gradient g;
        g.kind = Kind::Linear;
        g.from = from;
        g.to = to;
        g.angle = angleDegrees;
        return g;
    }
    static Gradient Radial(Color inner, Color outer, Vec2 center = {}, float radius = 0) {
        Gradient g;
        g.kind = Kind::Radial;
        g.from = inner;
        g.to = outer;
        g.center = center;
        g.radius = radius;
        return g;
    }
    constexpr bool operator==(const Gradient&) const = default;
};

}  // namespace engine
