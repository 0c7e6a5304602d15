#include "platform/ui/RectTransform.h"

#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Screen.h"

namespace engine {

RectF UIMapping::Apply(RectF r) const {
    Vec2 a = Apply(Vec2{r.x, r.y});
    Vec2 b = Apply(Vec2{r.x + r.w, r.y + r.h});
    // A negative scale swaps the corners; taking the minimum and absolute difference keeps width
    // and height non-negative.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    _anchorMin = {0, 0};
    _anchorMax = {1, 1};
    _pivot = {0.5f, 0.5f};
    // Insets of 10 left and 30 right in a parent 200 wide give a delta of -40 and an offset of
    // -10: width 160, centre 90, edges 10 and 170.
    _sizeDelta = {-(left + right), -(bottom + top)};
    _anchoredPosition = {(left - right) * 0.5f, (bottom - top) * 0.5f};
}

Vec2 RectTransform::Size() const {
    RectF r = LayoutOf(Object()).rect;
    return {r.w, r.h};
}

RectF RectTransform::CanvasRect() const { return LayoutOf(Object()).CanvasRect(); }

RectF RectTransform::ScreenRect() const { return CanvasToScreen(Object(), CanvasRect()); }

Canvas* RectTransform::CanvasOf(const SceneObject& object) {
    return object.GetComponentInParent<Canvas>();
}

namespace {

// An element's layout from its parent's (see the header for the rules).
UILayout Inside(const UILayout& p, const SceneObject& object) {
    const RectTransform* rt = object.GetComponent<RectTransform>();
    Vec2 amin{0, 0}, amax{1, 1}, pivot{0.5f, 0.5f}, pos{0, 0}, delta{0, 0};
    if (rt) {
        amin = rt->AnchorMin();
        amax = rt->AnchorMax();
        pivot = rt->Pivot();
        pos = rt->AnchoredPosition();
        delta = rt->SizeDelta();
    }
    const Transform& t = object.GetTransform();
    Vec3 local = t.LocalPosition();
    Vec3 scale = t.LocalScale();

    Vec2 anchorLo{p.rect.x + p.rect.w * amin.x, p.rect.y + p.rect.h * amin.y};
    Vec2 anchorHi{p.rect.x + p.rect.w * amax.x, p.rect.y + p.rect.h * amax.y};
    Vec2 size{anchorHi.x - anchorLo.x + delta.x, anchorHi.y - anchorLo.y + delta.y};
    Vec2 anchorAtPivot{Lerp(anchorLo.x, anchorHi.x, pivot.x), Lerp(anchorLo.y, anchorHi.y, pivot.y)};
    Vec2 pivotPoint = anchorAtPivot + pos + Vec2{local.x, local.y};

    UILayout out;
    out.rect = {pivotPoint.x - size.x * pivot.x, pivotPoint.y - size.y * pivot.y, size.x, size.y};
    // Own scale around the pivot, then the parent's mapping.
    out.toCanvas.scale = {p.toCanvas.scale.x * scale.x, p.toCanvas.scale.y * scale.y};
    Vec2 pivotInCanvas = p.toCanvas.Apply(pivotPoint);
    out.toCanvas.offset = {pivotInCanvas.x - pivotPoint.x * out.toCanvas.scale.x,
                           pivotInCanvas.y - pivotPoint.y * out.toCanvas.scale.y};
    return out;
}

}  // namespace

UILayout RectTransform::LayoutOf(const SceneObject& object) {
    // One walk up to the topmost canvas, then the layouts down from it. The
    // list is kept between calls: nothing called from here lays out again.
    thread_local std::vector<const SceneObject*> chain;
    chain.clear();
    std::size_t top = 0;  // chain[top]: the topmost object holding a canvas
    const Canvas* topCanvas = nullptr;
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        if (const Canvas* c = o->GetComponent<Canvas>()) {
            top = chain.size();
            topCanvas = c;
        }
        chain.push_back(o);
    }
    if (!topCanvas) {
        // Outside any canvas: the screen.
        Vec2 size = Screen::Size();
        return {{0, 0, size.x, size.y}, {}};
    }
    // A root canvas spans the screen, or its safe area when it asks for that.
    UILayout layout{topCanvas->RootRect(), {}};
    for (std::size_t i = top; i-- > 0;) layout = Inside(layout, *chain[i]);
    return layout;
}

Vec2 RectTransform::CanvasToScreen(const SceneObject& object, Vec2 canvasPoint) {
    Canvas* c = CanvasOf(object);
    float k = c ? c->ScaleFactor() : 1.0f;
    return {canvasPoint.x * k, static_cast<float>(Screen::Height()) - canvasPoint.y * k};
}

RectF RectTransform::CanvasToScreen(const SceneObject& object, RectF r) {
    Canvas* c = CanvasOf(object);
    float k = c ? c->ScaleFactor() : 1.0f;
    // The flip uses the upper edge, which becomes the top-left corner's y: at height 960 and scale
    // 1, y 100 with height 50 gives 810.
    return {r.x * k, static_cast<float>(Screen::Height()) - (r.y + r.h) * k, r.w * k, r.h * k};
}

}  // namespace engine
