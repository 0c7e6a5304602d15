#pragma once
// Canvas: the root of a UI tree, drawn over the world.
//
// A root canvas (one with no canvas above it) spans the whole screen and
// scales its UI from a reference resolution (540x960) to the screen: the
// scale is the geometric blend of width and height ratios, weighted by
// `_matchWidthOrHeight` (0: follow the width, 1: the height). Its size in
// canvas units is the screen size divided by that scale.
//
// Root canvases draw and take pointers in `_sortOrder` (higher on top; equal
// orders by when they were created). A canvas inside another canvas only
// switches its subtree on and off: it draws in its parent's order and uses
// its parent's scale.
//
// A root canvas with `_fitSafeArea` spans only the screen's safe area (see
// Screen.h) instead of the whole screen, so everything authored against its
// edges keeps clear of notches and system bars; its scale is unchanged.
//
// Disabling the component (SetEnabled(false)) hides the canvas and its
// widgets stop taking input; the objects stay active.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Renderer.h"

namespace engine {

class Canvas : public Component {
public:
    Canvas();
    ~Canvas() override;

    int SortOrder() const { return _sortOrder; }
    void SetSortOrder(int order);
    // Creation order: breaks ties between equal sort orders.
    long Sequence() const { return _sequence; }
    Vec2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vec2 r) { _referenceResolution = r; }
    float MatchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float m) { _matchWidthOrHeight = m; }
    bool FitsSafeArea() const { return _fitSafeArea; }
    void SetFitSafeArea(bool fit) { _fitSafeArea = fit; }
    // The root canvas's own rectangle in canvas units: the whole screen, or
    // its safe area with `_fitSafeArea`.
    RectF RootRect() const;

    bool IsRoot() const;
    Canvas* RootCanvas();
    // Pixels per canvas unit (of the root canvas).
    float ScaleFactor() const;
    // Size in canvas units (of the root canvas).
    Vec2 Size() const;
    // Shown: this canvas and every canvas above it enabled, object active.
    bool IsShown() const;

    // Live root canvases in drawing order (bottom first).
    static std::vector<Canvas*> RootCanvasesInOrder();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct CanvasFields;
    int _sortOrder = 0;
    Vec2 _referenceResolution{540, 960};
    float _matchWidthOrHeight = 0.5f;
    bool _fitSafeArea = false;
    long _sequence;
};

}  // namespace engine
