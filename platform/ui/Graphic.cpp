/*
 * Finds the element's canvas-space rectangle from its layout, then converts it to screen pixels.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace engine {

RectF Graphic::ScreenRect() const {
    return RectTransform::CanvasToScreen(Object(), RectTransform::LayoutOf(Object()).CanvasRect());
}

}  // namespace engine
