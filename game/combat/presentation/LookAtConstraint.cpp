/*
 * Averages the positions of the live sources by weight, then turns the object's forward axis
 * directly away from that centre.
 */
#include "game/combat/presentation/LookAtConstraint.h"

#include "platform/graphics/CameraPose.h"

void LookAtConstraint::OnLateFrame() {
    if (_constraintActive) Apply();
}

void LookAtConstraint::Apply() {
    engine::Vec3 centre{};
    float total = 0;
    for (const ConstraintSource& s : _sources)
        if (s.source && s.weight > 0) {
            centre += s.source->GetTransform().Position() * s.weight;
            total += s.weight;
        }
    // No live source with a positive weight: keep the rotation, and avoid dividing by zero.
    if (total <= 0) return;
    // Weights 1 and 3 at x = 0 and 8 give 24 / 4 = 6.
    centre = centre / total;
    engine::Transform& t = GetTransform();
    // Shapes are seen from their -z side: forward points away from the viewer.
    engine::Vec3 forward = t.Position() - centre;
    // Practically at the centre there is no direction to take.
    if (forward.Length() < 1e-5f) return;
    t.SetRotation(engine::LookRotation(forward, engine::Vec3::Up()));
}
