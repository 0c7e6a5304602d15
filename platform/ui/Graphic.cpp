/*
 * Connects a graphic to its scene: a real change of the raycast flag bumps the scene revision, and
 * ScreenRect turns its layout into pixels.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/SceneObject.h"
#include "platform/core/SceneRevision.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void Graphic::SetRaycastTarget(bool on) {
    if (on == _raycastTarget) return;
    _raycastTarget = on;
    SceneRevision::Bump();
}

RectF Graphic::ScreenRect() const {
    return RectTransform::CanvasToScreen(Object(), RectTransform::LayoutOf(Object()).CanvasRect());
}

}  // namespace engine
