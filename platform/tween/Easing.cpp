/*
 * Maps linear progress to eased progress, and ease names to enumerators and back. Evaluate settles
 * both ends itself and passes the values in between to the tween library's curves, or to the Back
 * formulas here, which take the overshoot as a parameter. Name and Parse share one table indexed
 * by the enumerator's number, so table and enum must keep the same order.
 */
#include "platform/tween/Easing.h"

#include <tweeny/easing.h>

#include <array>
#include <cctype>
#include <cmath>
#include <string>

namespace engine {

namespace {

using E = tweeny::easing;

// A template because each library curve is a type of its own. Running it from 0 to 1 makes the
// result the progress factor itself.
template <class Curve>
float Run(const Curve& curve, float t) {
    return curve.run(t, 0.0f, 1.0f);
}

// The Back curves are our own: the packaged ones have a fixed overshoot.
float BackIn(float t, float s) { return t * t * ((s + 1) * t - s); }
// BackIn turned around: it passes 1 and comes back. With s = 1.70158 and t = 0.5, u is -0.5 and
// the result is about 1.088, where BackIn gives about -0.088.
float BackOut(float t, float s) {
    float u = t - 1;
    return u * u * ((s + 1) * u + s) + 1;
}
// Each half is a Back curve squeezed into half the time and half the height. With s = 1.70158, k
// is about 2.595; t = 0.25 gives about -0.1 and t = 0.75 about 1.1.
float BackInOut(float t, float s) {
    float k = s * 1.525f;  // keeps the swing of each half as large as the plain curve's
    if (t < 0.5f) {
        float u = 2 * t;
        return 0.5f * u * u * ((k + 1) * u - k);
    }
    float u = 2 * t - 2;
    return 0.5f * (u * u * ((k + 1) * u + k) + 2);
}

constexpr std::array<const char*, 31> Names = {
    "Linear",
    "InSine", "OutSine", "InOutSine",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InQuint", "OutQuint", "InOutQuint",
    "InExpo", "OutExpo", "InOutExpo",
    "InCirc", "OutCirc", "InOutCirc",
    "InElastic", "OutElastic", "InOutElastic",
    "InBack", "OutBack", "InOutBack",
    "InBounce", "OutBounce", "InOutBounce",
};
// Checks the count only: two names swapped in the table would still pass, so a new ease needs its
// name at the matching place.
static_assert(Names.size() == static_cast<std::size_t>(Ease::InOutBounce) + 1);

}  // namespace

float Easing::Evaluate(Ease ease, float t, float overshoot) {
    // Written as a negated comparison because every comparison with NaN is false. Together with
    // the next line it gives exact ends whatever the curve's own rounding.
    if (!(t > 0)) return 0;  // also NaN
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return Run(E::sinusoidalIn, t);
        case Ease::OutSine: return Run(E::sinusoidalOut, t);
        case Ease::InOutSine: return Run(E::sinusoidalInOut, t);
        case Ease::InQuad: return Run(E::quadraticIn, t);
        case Ease::OutQuad: return Run(E::quadraticOut, t);
        case Ease::InOutQuad: return Run(E::quadraticInOut, t);
        case Ease::InCubic: return Run(E::cubicIn, t);
        case Ease::OutCubic: return Run(E::cubicOut, t);
        case Ease::InOutCubic: return Run(E::cubicInOut, t);
        case Ease::InQuart: return Run(E::quarticIn, t);
        case Ease::OutQuart: return Run(E::quarticOut, t);
        case Ease::InOutQuart: return Run(E::quarticInOut, t);
        case Ease::InQuint: return Run(E::quinticIn, t);
        case Ease::OutQuint: return Run(E::quinticOut, t);
        case Ease::InOutQuint: return Run(E::quinticInOut, t);
        case Ease::InExpo: return Run(E::exponentialIn, t);
        case Ease::OutExpo: return Run(E::exponentialOut, t);
        case Ease::InOutExpo: return Run(E::exponentialInOut, t);
        case Ease::InCirc: return Run(E::circularIn, t);
        case Ease::OutCirc: return Run(E::circularOut, t);
        case Ease::InOutCirc: return Run(E::circularInOut, t);
        case Ease::InElastic: return Run(E::elasticIn, t);
        case Ease::OutElastic: return Run(E::elasticOut, t);
        case Ease::InOutElastic: return Run(E::elasticInOut, t);
        case Ease::InBack: return BackIn(t, overshoot);
        case Ease::OutBack: return BackOut(t, overshoot);
        case Ease::InOutBack: return BackInOut(t, overshoot);
        case Ease::InBounce: return Run(E::bounceIn, t);
        case Ease::OutBounce: return Run(E::bounceOut, t);
        case Ease::InOutBounce: return Run(E::bounceInOut, t);
    }
    // Reached only by a value that is no enumerator; it runs linearly, in line with the "Linear"
    // that Name reports for it.
    return t;
}

const char* Easing::Name(Ease ease) {
    auto i = static_cast<std::size_t>(ease);
    return i < Names.size() ? Names[i] : "Linear";
}

std::optional<Ease> Easing::Parse(std::string_view name) {
    auto same = [](std::string_view a, std::string_view b) {
        // The whole name must match, with nothing trimmed: "outback" finds entry 26, OutBack,
        // while "OutBack " finds nothing.
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
                return false;
        return true;
    };
    for (std::size_t i = 0; i < Names.size(); ++i)
        if (same(name, Names[i])) return static_cast<Ease>(i);
    return std::nullopt;
}

}  // namespace engine
