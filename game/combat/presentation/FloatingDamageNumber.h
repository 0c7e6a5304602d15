#pragma once
// FloatingDamageNumber: the number that pops out of a monster when it is hit.
// A component on the root of a damage-number template; Spawn makes a copy.
//
// One copy's life on the game clock, from Play (the authored timings'
// defaults):
//   0.0 - 0.4 s  pops from scale 0 back to its authored scale (OutElastic)
//   0.4 - 1.0 s  rises 20 units along its up direction (InCirc)
//   0.6 - 1.0 s  its text fades out (linear)
//   2.0 s        destroyed (1 s after the sequence ends)
#include <string>

#include "platform/content/ContentRefs.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/tween/TweenSequence.h"

class WorldText;
class LookAtConstraint;
class RotationConstraint;

class FloatingDamageNumber : public engine::Component {
public:
    // A copy of `numberTemplate` at `position` with no rotation, showing
    // `damage`, playing and facing the camera. Null (with an error) when the
    // template has no FloatingDamageNumber on its root.
    static FloatingDamageNumber* Spawn(const engine::TemplateRef& numberTemplate, float damage, engine::Vec3 position);

    // The damage as a whole number (12.6 shows "13").
    void SetDamage(float damage);
    static std::string Format(float damage);
    void Play();
    // Points the look-at and rotation constraints (each if present) at the
    // main camera, so the number always faces it.
    void LookAtCamera();

    WorldText* Text() const { return _text.Get(); }
    const engine::TweenSequence& Sequence() const { return _sequence; }

    engine::Ref<WorldText> _text;                 // filled from the children when left empty
    engine::Ref<LookAtConstraint> _lookAt;        // optional
    engine::Ref<RotationConstraint> _rotationLock;  // optional
    float _popDuration = 0.4f;
    float _riseDuration = 0.6f;
    float _riseDistance = 20;  // along its up direction
    float _fadeDelay = 0.2f;   // after the rise starts
    float _fadeDuration = 0.4f;
    float _destroyDelay = 1;  // after the sequence ends

protected:
    void OnCreate() override;

private:
    engine::TweenSequence _sequence;
};
