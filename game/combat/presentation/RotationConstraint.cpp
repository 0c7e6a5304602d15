/*
 * Blends the sources one after another over the stored rest rotation, so with equal weights later
 * ones count more: two at 0.5 leave the rest about 0.25, the first 0.25 and the second 0.5.
 */
#include "game/combat/presentation/RotationConstraint.h"

#include "game/combat/presentation/Rotations.h"

void RotationConstraint::SetActive(bool active) {
    // Taken only on the change to active; a repeated call would store an already constrained
    // rotation.
    if (active && !_constraintActive) _rest = GetTransform().Rotation();
    _constraintActive = active;
}

void RotationConstraint::OnLateFrame() {
    if (_constraintActive) Apply();
}

void RotationConstraint::Apply() {
    engine::Quat q = _rest;
    bool any = false;
    for (const ConstraintSource& s : _sources)
        if (s.source && s.weight > 0) {
            q = presentation::Nlerp(q, s.source->GetTransform().Rotation(), engine::Clamp01(s.weight));
            any = true;
        }
    if (any) GetTransform().SetRotation(q);
}
