#pragma once
// Flat triangle meshes for shapes, in the shape's own units (y up), and the
// builders of the standard outlines. Used by the scene's shape components
// and by anything that draws a shape straight on the screen (UI images).
#include <span>
#include <vector>

#include "platform/core/Math.h"
#include "platform/graphics/Gradient.h"
#include "platform/render/ConvexStrip.h"
#include "platform/render/Renderer.h"

namespace engine {

struct Mesh2D {
    std::vector<Vec2> points;
    std::vector<Vec2> uvs;      // empty, or one per point
    std::vector<float> shades;  // gradient position 0..1 per point (filled by ApplyGradient)
    std::vector<int> indices;   // three per triangle
    // Convex meshes: the outline is points[outlineBegin..] in order, and any
    // triangulation of it draws the same shape (the fan's centre only
    // matters to a radial gradient).
    bool convex = false;
    int outlineBegin = 0;

    bool Empty() const { return indices.empty(); }
    // Smallest and largest corner of the points; zero for an empty mesh.
    void Bounds(Vec2& min, Vec2& max) const;

    // Convex outline (counter-clockwise or clockwise) as a fan around its centroid.
    static Mesh2D Convex(std::span<const Vec2> outline);
    // Any simple polygon (convex or not, either winding), by ear clipping.
    // Self-intersecting outlines give a best-effort fill.
    static Mesh2D Polygon(std::span<const Vec2> outline);

    static Mesh2D Ellipse(Vec2 radii, int segments = 40);
    static Mesh2D RoundedRect(Vec2 size, float cornerRadius, int cornerSegments = 6);  // centred
    static Mesh2D Rect(Vec2 size);                                                   // centred, with uvs
};

// Fills `mesh.shades` for `gradient` (all zero for Kind::None).
void ApplyGradient(Mesh2D& mesh, const Gradient& gradient);
// The colour of point i: fill x (gradient colour at its shade).
Color VertexColor(const Mesh2D& mesh, std::size_t i, const Gradient& gradient, Color fill);

// Draws `mesh` on the screen: local point p lands at origin + (p.x, -p.y) * scale
// (local y up, screen y down).
void DrawMesh2D(Renderer& renderer, const Mesh2D& mesh, Vec2 origin, Vec2 scale, Color fill,
                const Gradient& gradient = {}, const Texture* texture = nullptr);

}  // namespace engine
