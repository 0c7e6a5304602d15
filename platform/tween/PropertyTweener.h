#pragma once
// A single tween: drives one value from a start to an end along the ease.
// Built-in properties (transform position, scale, rotation; colour and alpha
// of a Colored) are read and written directly; any other value goes through
// a getter and a setter. The start value is read when the delay is over, so
// a tween placed later in a sequence starts from where the earlier ones left.
//
// Punch tweens instead swing the value around its start and settle back on
// it exactly: damped, `vibrato` swings per second, the swings away from the
// punch direction shortened by `elasticity` (0: none, 1: as far).
#include <functional>
#include <string>

#include "platform/core/Colored.h"
#include "platform/core/Transform.h"
#include "platform/tween/TweenNode.h"
#include "platform/tween/TweenValue.h"

namespace engine {

enum class TweenProperty : unsigned char {
    Custom,         // getter and setter
    LocalPosition,
    Position,       // world
    LocalScale,
    LocalRotation,  // Euler degrees
    Rotation,       // world, Euler degrees
    Color,
    Alpha,
};

class PropertyTweener final : public TweenNode {
public:
    using Getter = std::function<TweenValue()>;
    using Setter = std::function<void(const TweenValue&)>;

    PropertyTweener(long createdFrame, TweenProperty property, TweenValueKind kind, TweenValue end, double duration,
                    std::string name);

    void BindTransform(Transform& t) { _transform = &t; }
    void BindColored(Colored& c) { _colored = &c; }
    void BindCustom(Getter get, Setter set) { _get = std::move(get); _set = std::move(set); }
    // Only the components set in `mask` move (bit i: component i); the
    // others keep whatever they are at each step (a move along one axis).
    void SetAxisMask(unsigned mask) { _axisMask = mask; }
    // Angles take the shorter way round (each axis within 180°).
    void SetShortestAngles(bool shortest) { _shortestAngles = shortest; }
    void SetPunch(int vibrato, float elasticity);

    // The end value is an offset from the start value.
    bool SetRelative(bool relative);
    // The given end becomes the start, shown at once, and the present value
    // becomes the end.
    bool FromEnd();
    // Starts from `value` (shown at once) instead of the present value.
    bool FromValue(TweenValueKind kind, TweenValue value);

    TweenValueKind Kind() const { return _kind; }
    std::string Describe() const override { return _name + " tween"; }

    // Offset factor of a punch at linear progress t: 0 at both ends.
    static float PunchCurve(float t, int swings, float elasticity);

protected:
    void Begin() override;
    void Apply(double eased) override;
    void ShowStart() override { Apply(0.0); }

private:
    TweenValue Read() const;
    void Write(const TweenValue& v) const;

    TweenProperty _property;
    TweenValueKind _kind;
    std::string _name;
    Transform* _transform = nullptr;  // valid while the target lives (checked before every step)
    Colored* _colored = nullptr;
    Getter _get;
    Setter _set;
    TweenValue _start, _end, _change, _final;  // _final: the end as resolved at the start
    unsigned _axisMask = 0xF;
    bool _shortestAngles = false;
    bool _relative = false;
    bool _hasFrom = false;
    bool _punch = false;
    int _punchSwings = 0;
    float _elasticity = 1;
};

}  // namespace engine
