/*
 * Moves one value from start to end by reading and writing it through the bound target or the
 * custom functions. Until the tween is locked, its relative and from settings can change what
 * start and end mean. Begin then fixes start, change and final value, and Apply computes each step
 * from these, so later changes to the target do not shift the path. Punch tweens share this route,
 * but their change is the punch vector and their factor comes from PunchCurve.
 */
#include "platform/tween/PropertyTweener.h"

#include <algorithm>
#include <cmath>

namespace engine {

PropertyTweener::PropertyTweener(long createdFrame, TweenProperty property, TweenValueKind kind, TweenValue end,
                                 double duration, std::string name)
    : TweenNode(Easing::Default, createdFrame), _property(property), _kind(kind), _name(std::move(name)), _end(end) {
    SetDuration(duration);
}

// The swing count comes from the duration at this moment, so the duration has to be set first.
// Vibrato 10 over 0.3 seconds gives 3 oscillations, or 6 swings; the cap is 2000.
void PropertyTweener::SetPunch(int vibrato, float elasticity) {
    _punch = true;
    _elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    // One swing out and one back per oscillation, at least one oscillation.
    long oscillations = std::lround(std::max(0, vibrato) * LoopDuration());
    _punchSwings = 2 * static_cast<int>(std::clamp(oscillations, 1L, 1000L));
    SetEase(Ease::Linear, Easing::DefaultOvershoot);  // the swings carry their own shape
}

bool PropertyTweener::SetRelative(bool relative) {
    if (Locked() || _punch) return false;
    _relative = relative;
    return true;
}

// With the value at 2 and an end of 5, it starts at 5 and ends at 2. If the 5 was relative, it
// starts at 7 and still ends at 2; the flag is cleared because that end is now absolute.
bool PropertyTweener::FromEnd() {
    if (Locked() || _punch) return false;
    TweenValue now = Read();
    TweenValue start = _end;
    if (_relative)
        for (int i = 0; i < 4; ++i) start.v[i] += now.v[i];
    _start = start;
    _end = now;
    _relative = false;
    _hasFrom = true;
    ShowStart();
    return true;
}

// Kinds may differ as long as their component counts agree. A relative end then counts from the
// given value: from 10 with an offset of 5 ends at 15.
bool PropertyTweener::FromValue(TweenValueKind kind, TweenValue value) {
    if (Locked() || _punch) return false;
    if (ComponentCount(kind) != ComponentCount(_kind)) return false;
    _start = value;
    _hasFrom = true;
    ShowStart();
    return true;
}

float PropertyTweener::PunchCurve(float t, int swings, float elasticity) {
    if (!(t > 0) || t >= 1 || swings <= 0) return 0;
    // Keyframes evenly spaced: 0, then `swings` peaks, then 0. Peaks fall off
    // linearly; every second one points the other way, shortened by the
    // elasticity. Between keyframes the value moves along a half cosine, so
    // it turns smoothly at every peak.
    float segments = static_cast<float>(swings + 1);
    float s = t * segments;
    // The limit keeps k in the last segment should rounding lift s to the full segment count.
    int k = std::min(static_cast<int>(s), swings);
    float f = s - static_cast<float>(k);
    auto peak = [&](int i) -> float {
        if (i <= 0 || i > swings) return 0;
        float amplitude = static_cast<float>(swings - i + 1) / static_cast<float>(swings);
        return i % 2 == 1 ? amplitude : -amplitude * elasticity;
    };
    // With 2 swings and elasticity 0.5 the keyframes are 0, 1, -0.25, 0. At t = 0.5, s is 1.5,
    // halfway from the first peak to the second, and the result is 0.375.
    float a = peak(k), b = peak(k + 1);
    return a + (b - a) * 0.5f * (1 - std::cos(Pi * f));
}

void PropertyTweener::Begin() {
    // A start given by FromEnd or FromValue is kept; anything else starts from the value as it is
    // now.
    if (!_hasFrom) _start = Read();
    int n = ComponentCount(_kind);
    if (_punch) {
        _change = _end;  // the punch vector
        return;
    }
    TweenValue end = _end;
    for (int i = 0; i < n; ++i) {
        if (_relative) end.v[i] += _start.v[i];
        float d = end.v[i] - _start.v[i];
        if (_shortestAngles) {
            // From 350 to 10 the difference is -340, which becomes +20. The final value is then
            // 370, not 10, so the last step continues the same turn.
            d = std::fmod(d, 360.0f);
            if (d > 180) d -= 360;
            if (d < -180) d += 360;
        }
        _change.v[i] = d;
        _final.v[i] = _shortestAngles ? _start.v[i] + d : end.v[i];
    }
}

void PropertyTweener::Apply(double eased) {
    float f = _punch ? PunchCurve(static_cast<float>(eased), _punchSwings, _elasticity) : static_cast<float>(eased);
    int n = ComponentCount(_kind);
    // With some axes masked out, the present value is read so that those axes are written back
    // unchanged. With the full mask every component in use is overwritten, so no read is needed
    // and a custom getter is not called on each step.
    TweenValue v = _axisMask == 0xF ? TweenValue{} : Read();
    for (int i = 0; i < n; ++i)
        if (_axisMask & (1u << i)) v.v[i] = _start.v[i] + _change.v[i] * f;
    // The last step lands exactly on the end value, free of rounding. Only
    // the last: an overshooting ease passes 1 on its way and must swing
    // beyond the end there, not stop at it.
    if (!_punch && eased == 1.0) {
        for (int i = 0; i < n; ++i)
            if (_axisMask & (1u << i)) v.v[i] = _final.v[i];
    }
    Write(v);
}

// The matching Bind call must come first for the built-in properties, whose pointers are used
// unchecked. A custom tween without a getter reads as a default value.
TweenValue PropertyTweener::Read() const {
    switch (_property) {
        case TweenProperty::Custom: return _get ? _get() : TweenValue{};
        case TweenProperty::LocalPosition: return TweenValue::Of(_transform->LocalPosition());
        case TweenProperty::Position: return TweenValue::Of(_transform->Position());
        case TweenProperty::LocalScale: return TweenValue::Of(_transform->LocalScale());
        case TweenProperty::LocalRotation: return TweenValue::Of(_transform->LocalEulerAngles());
        case TweenProperty::Rotation: return TweenValue::Of(_transform->Rotation().EulerAngles());
        case TweenProperty::Color: return TweenValue::Of(_colored->GetColor());
        case TweenProperty::Alpha: return TweenValue::Of(_colored->Alpha());
    }
    return {};
}

void PropertyTweener::Write(const TweenValue& v) const {
    switch (_property) {
        case TweenProperty::Custom:
            if (_set) _set(v);
            return;
        case TweenProperty::LocalPosition: _transform->SetLocalPosition(v.As<Vec3>()); return;
        case TweenProperty::Position: _transform->SetPosition(v.As<Vec3>()); return;
        case TweenProperty::LocalScale: _transform->SetLocalScale(v.As<Vec3>()); return;
        case TweenProperty::LocalRotation: _transform->SetLocalEulerAngles(v.As<Vec3>()); return;
        case TweenProperty::Rotation: _transform->SetRotation(Quat::Euler(v.As<Vec3>())); return;
        case TweenProperty::Color: _colored->SetColor(v.As<Color>()); return;
        case TweenProperty::Alpha: _colored->SetAlpha(v.v[0]); return;
    }
}

}  // namespace engine
