/*
 * Clears children from the highest index down, so removals cannot shift those still to visit.
 */
#include "framework/utils/TKExtension.h"

#include "platform/core/Transform.h"

void TKExtension::ClearChildren(engine::Transform& transform) {
    engine::SceneObject& o = transform.Object();
    for (std::size_t i = o.ChildCount(); i-- > 0;) engine::Destroy(o.Child(i));
}
