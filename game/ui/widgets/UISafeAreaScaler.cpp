/*
 * Converts the safe area from screen pixels to canvas units and writes it as the element's
 * vertical anchors, pivot, offset and height, leaving the horizontal values as they were.
 */
#include "game/ui/widgets/UISafeAreaScaler.h"

#include <stdexcept>

#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

using namespace engine;

void UISafeAreaScaler::Fit() {
    auto* rect = GetComponent<RectTransform>();
    if (!rect) throw std::logic_error("Script not attached to UI element!");
    Canvas* canvas = Object().Parent() ? Object().Parent()->GetComponentInParent<Canvas>() : nullptr;
    if (!canvas) canvas = RectTransform::CanvasOf(Object());
    float canvasHeight = canvas ? RectTransform::LayoutOf(canvas->Object()).rect.h : static_cast<float>(Screen::Height());
    float screenHeight = static_cast<float>(Screen::Height());
    // Canvas units per pixel. With a 1000 unit canvas on a 2000 pixel screen k is 0.5; a safe area
    // at y 60, 1840 high, gives an inset of 50 and a height of 920.
    float k = canvasHeight / screenHeight;
    RectF safe = Screen::SafeArea();  // pixels, bottom-left origin
    float inset = k * (screenHeight - (safe.y + safe.h));
    float height = k * safe.h;

    rect->SetAnchorMin({rect->AnchorMin().x, 1});
    rect->SetAnchorMax({rect->AnchorMax().x, 1});
    rect->SetPivot({rect->Pivot().x, 1});
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, -inset});
    rect->SetSizeDelta({rect->SizeDelta().x, height});
}
