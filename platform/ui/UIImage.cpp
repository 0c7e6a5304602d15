/*
 * Turns an element's screen rectangle into convex polygons and draws them in one colour or with a
 * texture. The outline is built first, then cut by the fill, then by the cutout rectangle, and
 * Draw hands the resulting pieces to the renderer as shapes or as triangles. Each step takes and
 * returns convex polygons, because the clipping and the triangle building depend on that.
 * Coordinates are screen pixels with y pointing down, and an empty polygon means nothing is left
 * to draw.
 */
#include "platform/ui/UIImage.h"

#include <cmath>

#include "platform/content/Content.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/ConvexStrip.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {

using Polygon = std::vector<Vec2>;

// Positive when b lies clockwise from a on screen, within half a turn: right (1, 0) and down (0,
// 1) give 1. The radial fill depends on this sign.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Keeps the part of a convex polygon where f(p) >= 0 (f linear).
template <class F>
Polygon Clip(const Polygon& in, F f) {
    // Walks the edges in order, the last one closing back to the first point. Corners on the kept
    // side are copied and a new point is added where an edge crosses the line, so the order of the
    // points is preserved.
    Polygon out;
    if (in.empty()) return out;
    for (std::size_t i = 0; i < in.size(); ++i) {
        Vec2 a = in[i], b = in[(i + 1) % in.size()];
        float fa = f(a), fb = f(b);
        if (fa >= 0) out.push_back(a);
        // With fa = 3 and fb = -1 the crossing is 3/4 of the way from a to b. The divisor cannot
        // be zero here, since one value is negative and the other is not.
        if ((fa >= 0) != (fb >= 0)) out.push_back(a + (b - a) * (fa / (fa - fb)));
    }
    return out.size() >= 3 ? out : Polygon{};
}

// Both ends are included, so 6 segments add 7 points.
void AddArc(Polygon& out, Vec2 centre, Vec2 radii, float fromDeg, float toDeg, int segments) {
    for (int i = 0; i <= segments; ++i) {
        float a = (fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / segments) * Deg2Rad;
        out.push_back({centre.x + std::cos(a) * radii.x, centre.y + std::sin(a) * radii.y});
    }
}

// Screen space is y down: angles grow clockwise on screen.
Polygon ShapeOutline(ImageShape shape, RectF r, float radius) {
    Polygon p;
    if (r.w <= 0 || r.h <= 0) return p;
    switch (shape) {
        case ImageShape::Rectangle:
            return {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
        case ImageShape::Ellipse:
            AddArc(p, {r.x + r.w / 2, r.y + r.h / 2}, {r.w / 2, r.h / 2}, 0, 360, 48);
            // 0 and 360 degrees are the same point; dropping the last of the 49 leaves 48 distinct
            // corners.
            p.pop_back();
            return p;
        case ImageShape::RoundedRectangle: {
            // The radius is limited to half the shorter side so that the corner arcs cannot
            // overlap: a 100 by 20 box with radius 12 gets 10.
            float k = std::min({radius, r.w / 2, r.h / 2});
            if (k <= 0.5f) return ShapeOutline(ImageShape::Rectangle, r, 0);
            int seg = k > 24 ? 10 : 6;
            // The arcs run clockwise from the top right corner, -90 degrees being straight up. The
            // straight sides need no points of their own, as they join the end of one arc to the
            // start of the next.
            AddArc(p, {r.x + r.w - k, r.y + k}, {k, k}, -90, 0, seg);
            AddArc(p, {r.x + r.w - k, r.y + r.h - k}, {k, k}, 0, 90, seg);
            AddArc(p, {r.x + k, r.y + r.h - k}, {k, k}, 90, 180, seg);
            AddArc(p, {r.x + k, r.y + k}, {k, k}, 180, 270, seg);
            return p;
        }
    }
    return p;
}

Vec2 Rotate(Vec2 v, float radians) {
    float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// The parts of convex pieces outside a rectangle: above, below, left and
// right of it (each still convex).
std::vector<Polygon> CutOut(const std::vector<Polygon>& pieces, RectF hole) {
    if (hole.w <= 0 || hole.h <= 0) return pieces;
    const float top = hole.y, bottom = hole.y + hole.h, left = hole.x, right = hole.x + hole.w;
    std::vector<Polygon> out;
    auto keep = [&](Polygon p) {
        if (!p.empty()) out.push_back(std::move(p));
    };
    for (const Polygon& piece : pieces) {
        // The parts above and below take the full width, while left and right come from the band
        // between them, so no two parts overlap and a translucent colour is not blended twice. A
        // 100 by 100 piece with a hole from 40 to 60 both ways gives two parts of 100 by 40 and
        // two of 40 by 20.
        keep(Clip(piece, [&](Vec2 p) { return top - p.y; }));
        keep(Clip(piece, [&](Vec2 p) { return p.y - bottom; }));
        Polygon band = Clip(Clip(piece, [&](Vec2 p) { return p.y - top; }), [&](Vec2 p) { return bottom - p.y; });
        keep(Clip(band, [&](Vec2 p) { return left - p.x; }));
        keep(Clip(band, [&](Vec2 p) { return p.x - right; }));
    }
    return out;
}

}  // namespace

bool UIImage::HasCutout() const {
    SceneObject* cutout = _cutout.Get();
    return cutout && cutout->ActiveInHierarchy();
}

std::vector<std::vector<Vec2>> UIImage::Pieces(const UIDrawArgs& args) const {
    std::vector<Polygon> pieces = FilledPieces(args);
    SceneObject* cutout = _cutout.Get();
    if (!HasCutout() || pieces.empty()) return pieces;
    // The cutout's layout is in canvas units, so it is converted to screen pixels to match the
    // pieces. HasCutout has already ruled out a null pointer.
    return CutOut(pieces, RectTransform::CanvasToScreen(*cutout, RectTransform::LayoutOf(*cutout).CanvasRect()));
}

std::vector<std::vector<Vec2>> UIImage::FilledPieces(const UIDrawArgs& args) const {
    RectF r = args.screenRect;
    Polygon shape = ShapeOutline(_shape, r, _cornerRadius * args.pixelsPerUnit);
    if (shape.empty()) return {};
    float amount = Clamp01(_fillAmount);
    // Past these two returns the amount lies strictly between 0 and 1.
    if (_fillMethod == FillMethod::None || amount >= 1.0f) return {shape};
    if (amount <= 0.0f) return {};

    std::vector<Polygon> out;
    auto keep = [&](Polygon p) {
        if (!p.empty()) out.push_back(std::move(p));
    };
    switch (_fillMethod) {
        case FillMethod::None:
            break;
        case FillMethod::Horizontal: {
            // With x 100, width 200 and amount 0.25, origin 0 keeps what is left of 150 and origin
            // 1 what is right of 250. Origins other than 1 act as 0 here.
            float edge = _fillOrigin == 1 ? r.x + r.w * (1 - amount) : r.x + r.w * amount;
            keep(_fillOrigin == 1 ? Clip(shape, [&](Vec2 p) { return p.x - edge; })
                                  : Clip(shape, [&](Vec2 p) { return edge - p.x; }));
            break;
        }
        case FillMethod::Vertical: {
            // Origin 0 is the bottom, which is the larger y on screen.
            float edge = _fillOrigin == 1 ? r.y + r.h * amount : r.y + r.h * (1 - amount);
            keep(_fillOrigin == 1 ? Clip(shape, [&](Vec2 p) { return edge - p.y; })
                                  : Clip(shape, [&](Vec2 p) { return p.y - edge; }));
            break;
        }
        case FillMethod::Radial360: {
            static const Vec2 kStarts[4] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};  // bottom, right, top, left
            // Wraps any origin into 0..3, negative ones too: 5 becomes 1 and -1 becomes 3.
            Vec2 start = kStarts[((_fillOrigin % 4) + 4) % 4];
            Vec2 c{r.x + r.w / 2, r.y + r.h / 2};
            float sweep = amount * 2 * Pi;
            // A counter-clockwise fill is the clockwise wedge that ends at the start.
            float from = _fillClockwise ? 0.0f : -sweep;
            // Wedges of at most half a turn are intersections of two half-planes.
            for (float a = from; a < from + sweep - 1e-6f; a += Pi) {
                // An amount of 0.75 gives two wedges, 0 to 180 and 180 to 270 degrees. The small
                // tolerance in the loop test keeps rounding from adding a sliver at the end.
                float b = std::min(a + Pi, from + sweep);
                Vec2 da = Rotate(start, a), db = Rotate(start, b);
                // Keeps points clockwise of the wedge's first edge; the next clip keeps those that
                // come before its second edge.
                Polygon piece = Clip(shape, [&](Vec2 p) { return Cross(da, p - c); });
                piece = Clip(piece, [&](Vec2 p) { return Cross(p - c, db); });
                keep(std::move(piece));
            }
            break;
        }
    }
    return out;
}

void UIImage::Draw(Renderer& renderer, const UIDrawArgs& args) {
    if (!_texture && !_texturePath.empty() && !_textureTried) {
        // Set before the attempt, so a failed load warns once and is not repeated on each draw.
        _textureTried = true;
        // Authored paths stay inside the content folder.
        bool inside = _texturePath.front() != '/' && _texturePath.find("..") == std::string::npos;
        if (inside) _texture = renderer.LoadTexture(Content::Root() + "/" + _texturePath);
        if (!_texture) Log::Warning("Image texture not loaded: " + _texturePath, &Object());
    }
    Color color = DrawColor();
    if (color.a <= 0) return;
    RectF r = args.screenRect;
    const std::vector<std::vector<Vec2>> pieces = Pieces(args);
    if (renderer.PrefersShapes()) {
        // A whole upright picture is one copy; a flat piece one polygon.
        if (_texture && _shape == ImageShape::Rectangle && pieces.size() == 1 && pieces[0].size() == 4 &&
            (_fillMethod == FillMethod::None || _fillAmount >= 1.0f) && !HasCutout()) {
            renderer.CopyTexture(*_texture, r, color);
            return;
        }
        // A textured image that is not a plain whole rectangle falls through to the triangles,
        // which carry texture coordinates.
        if (!_texture) {
            for (const auto& piece : pieces) renderer.FillConvexPolygon(piece, color);
            return;
        }
    }
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    for (const auto& piece : pieces) {
        // Pieces share one vertex list, so their indices start at the number of vertices already
        // in it.
        int base = static_cast<int>(vertices.size());
        for (Vec2 p : piece) {
            // Measured against the whole element and not the piece, so a partial fill uncovers the
            // picture without squeezing it: 50 pixels into a width of 200 is 0.25.
            Vec2 uv{r.w > 0 ? (p.x - r.x) / r.w : 0, r.h > 0 ? (p.y - r.y) / r.h : 0};
            vertices.push_back({p, color, uv});
        }
        const int n = static_cast<int>(piece.size());
        if (!_texture && n >= 3) {
            // One flat colour: a strip from the top draws the same pixels as a
            // fan, with triangles whose boxes stay close to the shape.
            int top = 0;
            for (int i = 1; i < n; ++i)
                if (piece[static_cast<std::size_t>(i)].y < piece[static_cast<std::size_t>(top)].y) top = i;
            AppendConvexStrip(indices, base, 0, n, top);
            continue;
        }
        // A fan from the first point, n - 2 triangles, covers the piece because it is convex.
        for (int i = 1; i + 1 < n; ++i) {
            indices.push_back(base);
            indices.push_back(base + i);
            indices.push_back(base + i + 1);
        }
    }
    if (!indices.empty()) renderer.DrawTriangles(vertices, indices, _texture.get());
}

}  // namespace engine
