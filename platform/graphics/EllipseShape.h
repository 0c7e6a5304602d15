#pragma once
// A filled ellipse around its object's origin, with radii along local x and y.
#include <algorithm>
#include <cmath>

#include "platform/graphics/Shape.h"

namespace engine {

class EllipseShape : public Shape {
public:
    Vec2 Radii() const { return _radii; }
    void SetRadii(Vec2 r) { _radii = r; MarkDirty(); }
    int Segments() const { return _segments; }
    void SetSegments(int n) { _segments = n; MarkDirty(); }
    friend struct GraphicsContent;

protected:
    int Detail(float ppu) const override {
        return CurveSegments(std::max(std::abs(_radii.x), std::abs(_radii.y)) * ppu, _segments);
    }
    Mesh2D BuildMesh(int detail) const override { return Mesh2D::Ellipse(_radii, detail > 0 ? detail : _segments); }

private:
    Vec2 _radii{0.5f, 0.3f};
    int _segments = 40;
};

}  // namespace engine
