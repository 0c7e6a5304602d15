/*
 * Keeps a list of enabled canvases and converts screen pixels to canvas units. Enabling a canvas
 * lists it, disabling or destroying it takes it off, and RootCanvasesInOrder picks the active
 * outermost ones, lowest sort order first. Size and RootRect divide pixels by ScaleFactor, which
 * reads the outermost canvas's settings, so nested canvases share one scale.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/SceneRevision.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UI.h"

namespace engine {

namespace {
std::vector<Canvas*>& Live() {
    static std::vector<Canvas*> live;
    return live;
}
long gNextSequence = 0;
}  // namespace

Canvas::Canvas() : _sequence(gNextSequence++) {}

Canvas::~Canvas() { std::erase(Live(), this); }

void Canvas::SetSortOrder(int order) {
    if (order == _sortOrder) return;
    _sortOrder = order;
    SceneRevision::Bump();
}

void Canvas::OnEnable() {
    UI::EnsureAttached();
    if (std::find(Live().begin(), Live().end(), this) == Live().end()) Live().push_back(this);
}

void Canvas::OnDisable() { std::erase(Live(), this); }

bool Canvas::IsRoot() const {
    const SceneObject* parent = Object().Parent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

Canvas* Canvas::RootCanvas() {
    Canvas* root = this;
    for (const SceneObject* o = Object().Parent(); o; o = o->Parent())
        if (Canvas* c = o->GetComponent<Canvas>()) root = c;
    return root;
}

float Canvas::ScaleFactor() const {
    const Canvas* root = const_cast<Canvas*>(this)->RootCanvas();
    Vec2 ref = root->_referenceResolution;
    // Without a usable reference size one unit is one pixel; this also keeps zero out of the
    // divisions below.
    if (ref.x <= 0 || ref.y <= 0) return 1.0f;
    float m = Clamp01(root->_matchWidthOrHeight);
    // Blending logarithms lets opposite ratios cancel: width ratio 2 and height ratio 0.5 at match
    // 0.5 give 1 and -1, so scale 1, not 1.25.
    float lw = std::log2(static_cast<float>(Screen::Width()) / ref.x);
    float lh = std::log2(static_cast<float>(Screen::Height()) / ref.y);
    return std::exp2(Lerp(lw, lh, m));
}

Vec2 Canvas::Size() const {
    float k = ScaleFactor();
    return {static_cast<float>(Screen::Width()) / k, static_cast<float>(Screen::Height()) / k};
}

RectF Canvas::RootRect() const {
    const Vec2 size = Size();
    if (!_fitSafeArea) return {0, 0, size.x, size.y};
    const float k = ScaleFactor();
    const RectF safe = Screen::SafeArea();  // pixels, bottom-left origin, like canvas space
    return {safe.x / k, safe.y / k, safe.w / k, safe.h / k};
}

bool Canvas::IsShown() const {
    if (!IsActiveAndEnabled()) return false;
    bool hidden = false;
    // A disabled canvas on any ancestor hides this one too, even while its own object stays
    // active.
    for (const SceneObject* o = Object().Parent(); o && !hidden; o = o->Parent())
        o->ForEachComponent<Canvas>([&](const Canvas& c) { hidden = hidden || !c.Enabled(); });
    return !hidden;
}

std::vector<Canvas*> Canvas::RootCanvasesInOrder() {
    std::vector<Canvas*> out;
    for (Canvas* c : Live())
        if (c->IsRoot() && c->IsActiveAndEnabled()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->_sortOrder != b->_sortOrder) return a->_sortOrder < b->_sortOrder;
        // Equal sort orders fall back to construction order, because re-enabling a canvas moves it
        // to the list's end.
        return a->_sequence < b->_sequence;
    });
    return out;
}

}  // namespace engine
