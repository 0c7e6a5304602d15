/*
 * Converts points, positions, rotations and scales between an object's own space and the world by
 * recursing along its parents. Going out, each level applies its local values and passes the
 * result up until Parent() returns null; coming back in, the outermost parent is undone first.
 * Setters turn the world value into the parent's space and store only that.
 */
#include "platform/core/Transform.h"

#include "platform/core/SceneObject.h"

namespace engine {

Transform* Transform::Parent() const {
    SceneObject* p = _owner.Parent();
    return p ? &p->GetTransform() : nullptr;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    // Scale, rotate, then move: with scale 2, no rotation and position (1,0,0), the point (3,0,0)
    // becomes (7,0,0).
    Vec3 p = _localRotation * local.Scaled(_localScale) + _localPosition;
    if (auto* parent = Parent()) return parent->TransformPoint(p);
    return p;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Vec3 inParent = world;
    if (auto* parent = Parent()) inParent = parent->InverseTransformPoint(world);
    Vec3 v = _localRotation.Inverse() * (inParent - _localPosition);
    // Avoids dividing by zero on a flattened axis: a scale within 1e-6 of zero, negative or not,
    // counts as +1e-6.
    auto safe = [](float s) { return std::abs(s) > 1e-6f ? s : 1e-6f; };
    return {v.x / safe(_localScale.x), v.y / safe(_localScale.y), v.z / safe(_localScale.z)};
}

Vec3 Transform::Position() const {
    if (auto* parent = Parent()) return parent->TransformPoint(_localPosition);
    return _localPosition;
}

void Transform::SetPosition(Vec3 world) {
    if (auto* parent = Parent())
        _localPosition = parent->InverseTransformPoint(world);
    else
        _localPosition = world;
}

Quat Transform::Rotation() const {
    if (auto* parent = Parent()) return parent->Rotation() * _localRotation;
    return _localRotation;
}

void Transform::SetRotation(Quat world) {
    if (auto* parent = Parent())
        _localRotation = parent->Rotation().Inverse() * world;
    else
        _localRotation = world;
}

Vec3 Transform::LossyScale() const {
    if (auto* parent = Parent()) return parent->LossyScale().Scaled(_localScale);
    return _localScale;
}

}  // namespace engine
