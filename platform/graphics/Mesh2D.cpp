/*
 * Turns 2D outlines into indexed triangles in local units and hands them to the renderer. Ellipse
 * and RoundedRect generate an outline for Convex, which fans it from a centre point; Polygon does
 * the same unless the outline bends both ways, when it clips ears instead. Rect builds its quad
 * directly, with texture coordinates. ApplyGradient must run once the points are final, because it
 * stores one shade per point, which VertexColor turns into a colour while DrawMesh2D fills the
 * vertices.
 */
#include "platform/graphics/Mesh2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Positive when b lies counter-clockwise from a; the winding, convexity and ear tests all rest on
// this sign.
float Cross2(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
float Dot2(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// Shoelace sum, positive for counter-clockwise outlines: the unit square starting at (0, 0) and
// going to (1, 0) sums to 2 and returns 1.
float SignedArea(std::span<const Vec2> p) {
    float a = 0;
    for (std::size_t i = 0, n = p.size(); i < n; ++i) a += Cross2(p[i], p[(i + 1) % n]);
    return a * 0.5f;
}

bool PointInTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    // Counter-clockwise triangle; points on an edge count as inside so that
    // collinear leftovers never become ears that cover other vertices.
    return Cross2(b - a, p - a) >= 0 && Cross2(c - b, p - b) >= 0 && Cross2(a - c, p - c) >= 0;
}

// Compares the turn direction at every corner, so either winding passes as long as it does not
// change.
bool IsConvex(std::span<const Vec2> p) {
    const std::size_t n = p.size();
    int sign = 0;
    for (std::size_t i = 0; i < n; ++i) {
        float c = Cross2(p[(i + 1) % n] - p[i], p[(i + 2) % n] - p[(i + 1) % n]);
        // Almost straight corners have no reliable sign and are ignored, so extra points along an
        // edge do not make an outline concave.
        if (std::abs(c) < 1e-9f) continue;
        int s = c > 0 ? 1 : -1;
        if (sign == 0) sign = s;
        else if (s != sign) return false;
    }
    return true;
}

}  // namespace

void Mesh2D::Bounds(Vec2& min, Vec2& max) const {
    if (points.empty()) {
        // An empty mesh reports a zero box at the origin, since there is no first point to start
        // from.
        min = max = {};
        return;
    }
    min = max = points[0];
    for (Vec2 p : points) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
}

Mesh2D Mesh2D::Convex(std::span<const Vec2> outline) {
    Mesh2D m;
    const int n = static_cast<int>(outline.size());
    if (n < 3) return m;
    Vec2 c{};
    for (Vec2 p : outline) c += p;
    // The average of the corners lies inside a convex outline, so the fan triangles around it do
    // not overlap.
    c = c / static_cast<float>(n);
    m.points.reserve(static_cast<std::size_t>(n) + 1);
    m.points.push_back(c);
    m.points.insert(m.points.end(), outline.begin(), outline.end());
    m.indices.reserve(static_cast<std::size_t>(n) * 3);
    for (int i = 0; i < n; ++i) {
        m.indices.push_back(0);
        m.indices.push_back(1 + i);
        // The modulo closes the fan: with four corners the last triangle is 0, 4, 1.
        m.indices.push_back(1 + (i + 1) % n);
    }
    m.shades.assign(m.points.size(), 0.0f);
    m.convex = true;
    // Point 0 is the added centre, so the outline proper starts at index 1.
    m.outlineBegin = 1;
    return m;
}

Mesh2D Mesh2D::Polygon(std::span<const Vec2> outline) {
    if (outline.size() < 3) return {};
    if (IsConvex(outline)) return Convex(outline);

    Mesh2D m;
    m.points.assign(outline.begin(), outline.end());
    m.shades.assign(m.points.size(), 0.0f);
    // Work on a counter-clockwise index ring.
    std::vector<int> ring(outline.size());
    for (std::size_t i = 0; i < ring.size(); ++i) ring[i] = static_cast<int>(i);
    // The ear test expects left turns, so a clockwise outline is walked backwards; the points
    // themselves keep their order.
    if (SignedArea(outline) < 0) std::reverse(ring.begin(), ring.end());

    // Each pass removes one corner, as an ear or through the fallback, so n - 3 passes are enough:
    // five corners take two of the 25 allowed.
    std::size_t guard = ring.size() * ring.size();
    while (ring.size() > 3 && guard-- > 0) {
        bool clipped = false;
        for (std::size_t i = 0; i < ring.size(); ++i) {
            int ia = ring[(i + ring.size() - 1) % ring.size()], ib = ring[i], ic = ring[(i + 1) % ring.size()];
            Vec2 a = m.points[ia], b = m.points[ib], c = m.points[ic];
            if (Cross2(b - a, c - b) <= 0) continue;  // reflex or flat corner
            bool blocked = false;
            for (int j : ring) {
                if (j == ia || j == ib || j == ic) continue;
                // Another vertex at the same position as a corner would count as inside, because
                // edges do, and would block a valid ear where the outline touches itself.
                if (m.points[j] == a || m.points[j] == b || m.points[j] == c) continue;
                if (PointInTriangle(m.points[j], a, b, c)) {
                    blocked = true;
                    break;
                }
            }
            if (blocked) continue;
            m.indices.insert(m.indices.end(), {ia, ib, ic});
            // Erasing shifts the ring, so the scan stops here and starts over with fresh
            // neighbours.
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        // No ear found (self-intersecting outline): drop a corner as a fan so
        // the loop always ends and most of the shape still shows.
        if (!clipped) {
            m.indices.insert(m.indices.end(), {ring[ring.size() - 1], ring[0], ring[1]});
            ring.erase(ring.begin());
        }
    }
    // The last three corners need no ear test; they are the remaining triangle.
    if (ring.size() == 3) m.indices.insert(m.indices.end(), {ring[0], ring[1], ring[2]});
    return m;
}

Mesh2D Mesh2D::Ellipse(Vec2 radii, int segments) {
    // Three is the fewest corners that enclose an area, and the upper limit bounds the mesh size.
    segments = std::clamp(segments, 3, 512);
    std::vector<Vec2> outline;
    outline.reserve(static_cast<std::size_t>(segments));
    for (int i = 0; i < segments; ++i) {
        float a = 2 * Pi * static_cast<float>(i) / static_cast<float>(segments);
        outline.push_back({std::cos(a) * radii.x, std::sin(a) * radii.y});
    }
    return Convex(outline);
}

Mesh2D Mesh2D::RoundedRect(Vec2 size, float cornerRadius, int cornerSegments) {
    float hw = std::abs(size.x) * 0.5f, hh = std::abs(size.y) * 0.5f;
    // The radius cannot exceed half the shorter side, or the corner arcs would overlap: a 2 by 1
    // box asked for 0.8 gets 0.5.
    float r = std::clamp(cornerRadius, 0.0f, std::min(hw, hh));
    cornerSegments = std::clamp(cornerSegments, 1, 64);
    if (r <= 0) {
        const Vec2 box[4] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
        return Convex(box);
    }
    std::vector<Vec2> outline;
    // Arc centres in counter-clockwise order from the bottom right, matching the quarter turn
    // added to start for each corner.
    const Vec2 centres[4] = {{hw - r, -hh + r}, {hw - r, hh - r}, {-hw + r, hh - r}, {-hw + r, -hh + r}};
    for (int corner = 0; corner < 4; ++corner) {
        float start = -Pi / 2 + static_cast<float>(corner) * Pi / 2;  // bottom-right corner starts pointing down
        // Both ends of the arc are included, so a corner adds cornerSegments + 1 points, and the
        // straight sides come from joining one arc's end to the next one's start.
        for (int s = 0; s <= cornerSegments; ++s) {
            float a = start + (Pi / 2) * static_cast<float>(s) / static_cast<float>(cornerSegments);
            outline.push_back(centres[corner] + Vec2{std::cos(a) * r, std::sin(a) * r});
        }
    }
    return Convex(outline);
}

Mesh2D Mesh2D::Rect(Vec2 size) {
    float hw = size.x * 0.5f, hh = size.y * 0.5f;
    Mesh2D m;
    m.points = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
    // Texture rows go top to bottom while local y goes up.
    m.uvs = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    m.shades.assign(4, 0.0f);
    m.indices = {0, 1, 2, 0, 2, 3};
    m.convex = true;
    // No centre point is added here, so the outline starts at the first point.
    m.outlineBegin = 0;
    return m;
}

void ApplyGradient(Mesh2D& mesh, const Gradient& g) {
    mesh.shades.assign(mesh.points.size(), 0.0f);
    if (g.kind == Gradient::Kind::None || mesh.points.empty()) return;
    if (g.kind == Gradient::Kind::Linear) {
        Vec2 dir{std::cos(g.angle * Deg2Rad), std::sin(g.angle * Deg2Rad)};
        float lo = Dot2(mesh.points[0], dir), hi = lo;
        for (Vec2 p : mesh.points) {
            float d = Dot2(p, dir);
            lo = std::min(lo, d);
            hi = std::max(hi, d);
        }
        // Shades run from 0 at the lowest projection to 1 at the highest. For a shape 2 units high
        // at 90 degrees, lo is -1 and hi is 1, so a point at y = 0 gets 0.5. A shape with no
        // extent along the direction gets 0 throughout.
        float span = hi - lo;
        for (std::size_t i = 0; i < mesh.points.size(); ++i)
            mesh.shades[i] = span > 1e-9f ? (Dot2(mesh.points[i], dir) - lo) / span : 0.0f;
        return;
    }
    float radius = g.radius;
    // Without a given radius, the farthest point from the centre sets it, so that point gets shade
    // 1.
    if (radius <= 0)
        for (Vec2 p : mesh.points) radius = std::max(radius, (p - g.center).Length());
    for (std::size_t i = 0; i < mesh.points.size(); ++i)
        mesh.shades[i] = radius > 1e-9f ? Clamp01((mesh.points[i] - g.center).Length() / radius) : 0.0f;
}

Color VertexColor(const Mesh2D& mesh, std::size_t i, const Gradient& g, Color fill) {
    if (g.kind == Gradient::Kind::None) return fill;
    // A point without a shade counts as 0 and takes the `from` colour.
    float t = i < mesh.shades.size() ? mesh.shades[i] : 0.0f;
    Color c = Lerp(g.from, g.to, t);
    // Alpha multiplies too: a gradient alpha of 0.8 under a fill alpha of 0.5 gives 0.4.
    return {c.r * fill.r, c.g * fill.g, c.b * fill.b, c.a * fill.a};
}

void DrawMesh2D(Renderer& renderer, const Mesh2D& mesh, Vec2 origin, Vec2 scale, Color fill, const Gradient& g,
                const Texture* texture) {
    if (mesh.Empty()) return;
    std::vector<Vertex> v(mesh.points.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        // Local y points up and screen y down, hence the subtraction: with origin y 100 and scale
        // 50, a point at y = 1 lands at 50.
        v[i].position = {origin.x + mesh.points[i].x * scale.x, origin.y - mesh.points[i].y * scale.y};
        v[i].color = VertexColor(mesh, i, g, fill);
        // Only meshes that supply texture coordinates, such as Rect's, set them; other vertices
        // keep the Vertex default.
        if (i < mesh.uvs.size()) v[i].uv = mesh.uvs[i];
    }
    renderer.DrawTriangles(v, mesh.indices, texture);
}

}  // namespace engine
