#pragma once
// Easing curves by their standard names. An ease maps the linear progress of
// a tween, 0..1, to the progress of its value; every curve gives exactly 0 at
// 0 and exactly 1 at 1, and Back and Elastic overshoot in between.
//
// Authored data names eases by the enumerator's text ("OutBack", "InOutSine");
// Easing::Parse reads them (case does not matter).
#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

struct Easing {
    // The ease of tweens that were given none. Sequences run their own time
    // linearly unless given an ease, so they do not bend their children's.
    static constexpr Ease Default = Ease::OutQuad;
    // How far Back curves swing past their ends (the classic 10% overshoot).
    static constexpr float DefaultOvershoot = 1.70158f;

    // Eased progress for linear progress `t` (clamped to 0..1). `overshoot`
    // only matters to the Back curves.
    static float Evaluate(Ease ease, float t, float overshoot = DefaultOvershoot);

    static const char* Name(Ease ease);
    // Reads a standard name; nothing for an unknown one (the caller reports
    // it with its context and picks a safe curve).
    static std::optional<Ease> Parse(std::string_view name);
};

}  // namespace engine
