#pragma once
// A filled rectangle centred on its object's origin, with rounded corners
// (radius 0: sharp; clamped to half the shorter side: a capsule).
#include "platform/graphics/Shape.h"

namespace engine {

class RoundedRectShape : public Shape {
public:
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 s) { _size = s; MarkDirty(); }
    float CornerRadius() const { return _cornerRadius; }
    void SetCornerRadius(float r) { _cornerRadius = r; MarkDirty(); }
    friend struct GraphicsContent;

protected:
    // A quarter circle per corner.
    int Detail(float ppu) const override { return CurveSegments(_cornerRadius * ppu, _cornerSegments * 4, 4) / 4; }
    Mesh2D BuildMesh(int detail) const override {
        return Mesh2D::RoundedRect(_size, _cornerRadius, detail > 0 ? detail : _cornerSegments);
    }

private:
    Vec2 _size{1, 1};
    float _cornerRadius = 0.1f;
    int _cornerSegments = 6;
};

}  // namespace engine
