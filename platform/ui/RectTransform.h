#pragma once
// RectTransform: the rectangle of a UI element inside its parent's.
//
// Canvas space: units of the canvas's reference resolution (540x960 by
// default, scaled to the screen, see Canvas.h), origin at the bottom-left,
// y up, so a positive anchored y moves an element up.
//
// An element's rectangle is found from its parent's rectangle (the nearest
// ancestor under the same canvas; a root canvas spans the whole screen):
//   anchors      the corners of the parent's rectangle the element's corners
//                hang from (0..1 of the parent's size); equal anchors pin a
//                point, different ones stretch
//   size delta   added to the distance between the anchors
//   pivot        the element's own reference point (0..1 of its size)
//   anchored position  the pivot's offset from the anchor point (the anchors'
//                rectangle at the pivot)
// The object's Transform adds to this: its local position (x, y) is a further
// offset in canvas units, and its local scale scales the element and its
// children around the pivot. Rotation is not applied to UI elements.
//
// An object under a canvas without a RectTransform behaves like one that
// stretches over its parent with a centred pivot.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Renderer.h"

namespace engine {

class Canvas;

// Maps a point of an element's local layout space to canvas space
// (a per-axis scale and an offset).
struct UIMapping {
    Vec2 scale{1, 1};
    Vec2 offset{0, 0};
    Vec2 Apply(Vec2 p) const { return {p.x * scale.x + offset.x, p.y * scale.y + offset.y}; }
    RectF Apply(RectF r) const;
};

// An element's layout: its rectangle in its parent's layout space, and the
// mapping from its own layout space (where `rect` also lives) to canvas space.
struct UILayout {
    RectF rect;
    UIMapping toCanvas;
    RectF CanvasRect() const { return toCanvas.Apply(rect); }
};

class RectTransform : public Component {
public:
    Vec2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vec2 v) { _anchorMin = v; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vec2 v) { _anchorMax = v; }
    void SetAnchors(Vec2 min, Vec2 max) { _anchorMin = min; _anchorMax = max; }
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 v) { _pivot = v; }
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vec2 v) { _anchoredPosition = v; }
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 v) { _sizeDelta = v; }

    // Stretches over the parent with the given insets (left, bottom, right, top).
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

    // Size in the element's own units (before any scale).
    Vec2 Size() const;
    // Rectangle in canvas space, with every scale applied.
    RectF CanvasRect() const;
    // Rectangle in screen pixels, origin top-left, y down (for drawing and pointers).
    RectF ScreenRect() const;

    // Layout of any object (with or without a RectTransform).
    static UILayout LayoutOf(const SceneObject& object);

    // The nearest enabled-or-not canvas above (or on) an object; null outside any.
    static Canvas* CanvasOf(const SceneObject& object);
    // Canvas point -> screen pixels (top-left origin) for an object's canvas.
    static Vec2 CanvasToScreen(const SceneObject& object, Vec2 canvasPoint);
    static RectF CanvasToScreen(const SceneObject& object, RectF canvasRect);

private:
    friend struct RectTransformFields;
    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _anchoredPosition{0, 0};
    Vec2 _sizeDelta{100, 100};
};

}  // namespace engine
