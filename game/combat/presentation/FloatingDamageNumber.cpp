/*
 * Shows a hit's damage as a short-lived number in the world. Spawn copies the template, then
 * writes the text, builds the animation and aims the constraints at the main camera. The
 * animation's last callback destroys the copy, so the caller has nothing to clean up.
 */
#include "game/combat/presentation/FloatingDamageNumber.h"

#include <cmath>

#include "game/combat/presentation/LookAtConstraint.h"
#include "game/combat/presentation/RotationConstraint.h"
#include "game/combat/presentation/WorldText.h"
#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/graphics/Camera.h"
#include "platform/locale/Localization.h"
#include "platform/tween/Tween.h"

using engine::Tween;

void FloatingDamageNumber::OnCreate() {
    if (!_text) _text = GetComponentInChildren<WorldText>(true);
    if (!_lookAt) _lookAt = GetComponent<LookAtConstraint>();
    if (!_rotationLock) _rotationLock = GetComponent<RotationConstraint>();
}

FloatingDamageNumber* FloatingDamageNumber::Spawn(const engine::TemplateRef& numberTemplate, float damage,
                                                  engine::Vec3 position) {
    if (!numberTemplate) return nullptr;
    engine::SceneObject& object = numberTemplate->Instantiate(position, engine::Quat::Identity());
    auto* number = object.GetComponent<FloatingDamageNumber>();
    if (!number) {
        engine::Log::Error("The damage number template " + numberTemplate.Path() + " has no FloatingDamageNumber",
                           &object);
        // The copy already exists at this point, so it must be removed before null is returned.
        engine::Destroy(&object);
        return nullptr;
    }
    number->SetDamage(damage);
    number->Play();
    number->LookAtCamera();
    return number;
}

std::string FloatingDamageNumber::Format(float damage) {
    // Whole number, halves away from zero, written by the player's language.
    if (!std::isfinite(damage)) return engine::Localization::FormatNumber(0);
    return engine::Localization::FormatNumber(std::round(static_cast<double>(damage)));
}

void FloatingDamageNumber::SetDamage(float damage) {
    if (_text) _text->SetText(Format(damage));
}

void FloatingDamageNumber::Play() {
    engine::Transform& t = GetTransform();
    // Read before the scale is zeroed below, because the pop ends at this value. Play therefore
    // expects the object to stand at its authored scale.
    const engine::Vec3 scale = t.LocalScale();
    const engine::Vec3 from = t.Position();
    const engine::Vec3 to = from + t.Up() * _riseDistance;
    t.SetLocalScale(engine::Vec3::Zero());
    engine::Ref<engine::SceneObject> self(&Object());
    _sequence = Tween::Sequence();
    _sequence.Append(Tween::Scale(t, scale, _popDuration).SetEase(engine::Ease::OutElastic))
        .Append(Tween::Move(t, to, _riseDuration).SetEase(engine::Ease::InCirc));
    // Join runs beside the step appended last, so this must follow the rise. With the defaults the
    // fade starts at 0.4 + 0.2 = 0.6 s and ends with the rise at 1.0 s.
    if (_text)
        _sequence.Join(Tween::Fade(*_text, 0, _fadeDuration).SetDelay(_fadeDelay).SetEase(engine::Ease::Linear));
    const double destroyDelay = _destroyDelay;
    // Captures a Ref and a copied delay instead of this, as the object may be gone before the
    // callback runs.
    _sequence.AppendCallback([self, destroyDelay] {
                 if (self) engine::Destroy(self.Get(), destroyDelay);
             })
        .SetTarget(Object());
}

void FloatingDamageNumber::LookAtCamera() {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    if (_lookAt) {
        // AddSource appends, so the camera joins any authored sources, and a second call would
        // list it twice.
        _lookAt->AddSource(camera->Object(), 1);
        _lookAt->SetActive(true);
    }
    if (_rotationLock) {
        _rotationLock->AddSource(camera->Object(), 1);
        _rotationLock->SetActive(true);
    }
}
