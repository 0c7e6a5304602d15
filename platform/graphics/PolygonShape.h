#pragma once
// A filled polygon from its outline points (local units, either winding,
// convex or not).
#include <vector>

#include "platform/graphics/Shape.h"

namespace engine {

class PolygonShape : public Shape {
public:
    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(std::vector<Vec2> points) { _points = std::move(points); MarkDirty(); }
    friend struct GraphicsContent;

protected:
    Mesh2D BuildMesh(int) const override { return Mesh2D::Polygon(_points); }

private:
    std::vector<Vec2> _points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.0f, 0.5f}};
};

}  // namespace engine
