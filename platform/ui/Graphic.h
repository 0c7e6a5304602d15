#pragma once
// Graphic: a UI element that draws (images, texts) and can be hit by the pointer.
//
// Its colour (Colored) is the authored one; the tint is a multiplier owned by
// a button or toggle on the same element (pressed and disabled looks), so
// fades of the colour and the button's look never overwrite each other.
#include "platform/core/Colored.h"
#include "platform/core/Component.h"
#include "platform/render/Renderer.h"

namespace engine {

// Where and how big to draw, worked out by the UI pass.
struct UIDrawArgs {
    RectF screenRect;      // pixels, top-left origin
    float pixelsPerUnit;   // canvas scale times the element's own scale (y)
};

class Graphic : public Component, public Colored {
public:
    Color GetColor() const override { return _color; }
    void SetColor(Color color) override { _color = color; }

    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    // Colour x tint: what is drawn.
    Color DrawColor() const {
        return {_color.r * _tint.r, _color.g * _tint.g, _color.b * _tint.b, _color.a * _tint.a};
    }

    // Whether the pointer can hit this element (it then blocks what is below).
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool on);

    virtual void Draw(Renderer& renderer, const UIDrawArgs& args) = 0;

    // Screen rectangle (pixels) of this element.
    RectF ScreenRect() const;

protected:
    friend struct GraphicFields;
    Color _color = Color::White();
    bool _raycastTarget = true;
    Color _tint = Color::White();
};

}  // namespace engine
