/*
 * Packs the supported value types into four floats and unpacks them again, with unused slots left
 * at zero. `TweenKindOf` turns the static type into a runtime tag, and `ComponentCount` tells from
 * that tag how many leading slots carry data.
 */
#pragma once
// The value a property tween drives, stored as up to four floats so one
// tweener serves every value type (float, int, Vec2, Vec3, Color).
#include <cmath>
#include <type_traits>

#include "platform/core/Math.h"

namespace engine {

enum class TweenValueKind : unsigned char { Float, Int, Vec2, Vec3, Color };

struct TweenValue {
    float v[4] = {0, 0, 0, 0};

    static TweenValue Of(float f) { return {{f, 0, 0, 0}}; }
    // A float holds whole numbers exactly up to 16777216; beyond that, neighbouring ints can
    // collapse into one value.
    static TweenValue Of(int i) { return {{static_cast<float>(i), 0, 0, 0}}; }
    static TweenValue Of(Vec2 p) { return {{p.x, p.y, 0, 0}}; }
    static TweenValue Of(Vec3 p) { return {{p.x, p.y, p.z, 0}}; }
    static TweenValue Of(Color c) { return {{c.r, c.g, c.b, c.a}}; }

    template <class T>
    T As() const {
        // Ints round to the nearest, halves away from zero: 2.9 gives 3 and -2.5 gives -3, where a
        // plain cast would give 2 and -2.
        if constexpr (std::is_same_v<T, float>) return v[0];
        else if constexpr (std::is_same_v<T, int>) return static_cast<int>(std::lround(v[0]));
        else if constexpr (std::is_same_v<T, Vec2>) return Vec2{v[0], v[1]};
        else if constexpr (std::is_same_v<T, Vec3>) return Vec3{v[0], v[1], v[2]};
        else return Color{v[0], v[1], v[2], v[3]};
    }
};

template <class T>
inline constexpr bool IsTweenable = std::is_same_v<T, float> || std::is_same_v<T, int> ||
                                    std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> ||
                                    std::is_same_v<T, Color>;

template <class T>
constexpr TweenValueKind TweenKindOf() {
    // Stops other types at compile time, so the final `else` below can only mean `Color`.
    static_assert(IsTweenable<T>, "tweens drive float, int, Vec2, Vec3 or Color values");
    if constexpr (std::is_same_v<T, float>) return TweenValueKind::Float;
    else if constexpr (std::is_same_v<T, int>) return TweenValueKind::Int;
    else if constexpr (std::is_same_v<T, Vec2>) return TweenValueKind::Vec2;
    else if constexpr (std::is_same_v<T, Vec3>) return TweenValueKind::Vec3;
    else return TweenValueKind::Color;
}

inline constexpr int ComponentCount(TweenValueKind kind) {
    switch (kind) {
        case TweenValueKind::Float:
        case TweenValueKind::Int: return 1;
        case TweenValueKind::Vec2: return 2;
        case TweenValueKind::Vec3: return 3;
        case TweenValueKind::Color: return 4;
    }
    // Reached only by a value outside the enumerators; the cases above cover each named kind.
    return 1;
}

}  // namespace engine
