#pragma once
// One source of a LookAtConstraint or RotationConstraint: an object and how
// strongly it pulls (0..1).
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

struct ConstraintSource {
    engine::Ref<engine::SceneObject> source;
    float weight = 1;
};
