/*
 * Passes its radius in pixels to CurveSegments to choose a segment count, then builds an ellipse
 * mesh with equal radii; changing the radius or segment count marks the shape dirty.
 */
#pragma once
// A filled circle around its object's origin.
#include <algorithm>
#include <cmath>

#include "platform/graphics/Shape.h"

namespace engine {

class CircleShape : public Shape {
public:
    float Radius() const { return _radius; }
    void SetRadius(float r) { _radius = r; MarkDirty(); }
    int Segments() const { return _segments; }
    void SetSegments(int n) { _segments = n; MarkDirty(); }
    friend struct GraphicsContent;

protected:
    int Detail(float ppu) const override { return CurveSegments(std::abs(_radius) * ppu, _segments); }
    Mesh2D BuildMesh(int detail) const override {
        // A detail of zero or less falls back to the authored segment count.
        return Mesh2D::Ellipse({_radius, _radius}, detail > 0 ? detail : _segments);
    }

private:
    float _radius = 0.5f;
    int _segments = 40;
};

}  // namespace engine
