#pragma once
// Easing curves: functions from a progress x (normally 0..1) to a value.
#include <functional>

namespace Halvorn::Utils {

struct LerpCurves {
    // Symmetric ease: 0.5 * (2x)^power below x = 0.5, the mirror image above.
    static std::function<float(float)> EaseInOut(float power);

    struct LerpFuncs {
        // `constant` at 0 and 1, `constant` + `multiplier` at 0.5.
        static float Bounce(float constant, float multiplier, float power, float value);
    };
};

}  // namespace Halvorn::Utils
