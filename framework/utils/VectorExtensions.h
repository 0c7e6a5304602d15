#pragma once
#include <concepts>

#include "platform/core/Math.h"

namespace Halvorn::Utils {

struct VectorExtensions {
    // `src` with its second component replaced.
    static engine::Vec3 Y(engine::Vec3 src, float value) {
        src.y = value;
        return src;
    }
    // `src` with op applied to its second component.
    template <class F>
        requires std::invocable<F&, float>
    static engine::Vec3 Y(engine::Vec3 src, F op) {
        src.y = static_cast<float>(op(src.y));
        return src;
    }
};

}  // namespace Halvorn::Utils
