/*
 * Shows each value of a subscribed stream in a text and restarts a scale punch with that value's
 * strength.
 */
#include "game/ui/widgets/BounceField.h"

#include "platform/core/SceneObject.h"
#include "platform/tween/Tween.h"

using namespace engine;

void BounceField::Init(const Observable<Value>& values) {
    tween.Kill();
    // Measured only at the first Init, so a later one cannot take a half-finished punch for the
    // resting scale.
    if (!_bound) {
        SceneObject* target = bounceTransform ? bounceTransform.Get() : &Object();
        _baseScale = target->GetTransform().LocalScale();
        _bound = true;
    }
    // Subscribing comes last: the stream may deliver a value at once, and Show needs _baseScale.
    values.Subscribe([this](const Value& v) { Show(v); }).AddTo(*this);
}

void BounceField::Show(const Value& value) {
    if (Text* t = text.Get()) t->SetLocal(value.first);
    tween.Kill();
    SceneObject* target = bounceTransform ? bounceTransform.Get() : &Object();
    Transform& tr = target->GetTransform();
    tr.SetLocalScale(_baseScale);
    const float s = value.second;
    tween = Tween::PunchScale(tr, {s, s, s}, bounceSeconds, 10, 1);
}
