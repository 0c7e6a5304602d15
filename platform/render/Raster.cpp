// Sections: colours and blending · fills and polygons · triangles · copies
#include "platform/render/Raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/render/Renderer.h"

namespace engine {

// Negative sizes become 0. The pixel count is taken from the clamped members, which works because
// both are declared before `pixels`, and it is widened before multiplying so that large sizes do
// not overflow int.
PixelBuffer::PixelBuffer(int w, int h, std::uint32_t fill)
    : width(std::max(0, w)), height(std::max(0, h)),
      pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

namespace raster {

// ------------------------------------------------------------ colours and blending

namespace {

// Clamping comes before the cast, so out-of-range channels saturate instead of wrapping; 0.5 gives
// 127.5 + 0.5 = 128.
inline std::uint32_t ToByte(float v) {
    return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// x / 255, rounded, for x in 0..255*255.
inline std::uint32_t Div255(std::uint32_t x) {
    // Avoids a division: for 255 * 255 = 65025, x becomes 65153, adding x >> 8 = 254 gives 65407,
    // and the last shift gives 255.
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// `src` (straight alpha) over `dst`.
inline std::uint32_t Over(std::uint32_t dst, std::uint32_t src) {
    const std::uint32_t a = src >> 24;
    if (a == 255) return src;
    if (a == 0) return dst;
    const std::uint32_t ia = 255 - a;
    // Red and blue side by side in one word, then green, then alpha.
    std::uint32_t rb = (src & 0xFF00FFu) * a + (dst & 0xFF00FFu) * ia + 0x800080u;
    // Div255 on both lanes at once. A lane reaches at most 65025 + 128 + 254 = 65407, which fits
    // in 16 bits, so blue never carries into red; the inner mask removes the red bits that the
    // shift moved into the blue lane.
    rb = ((rb + ((rb >> 8) & 0xFF00FFu)) >> 8) & 0xFF00FFu;
    const std::uint32_t g = Div255(((src >> 8) & 0xFFu) * a + ((dst >> 8) & 0xFFu) * ia);
    // The second term is at most `ia`, so the sum cannot pass 255 and spill out of the top byte: a
    // = 128 over an opaque pixel gives 128 + 127 = 255.
    const std::uint32_t outA = a + Div255((dst >> 24) * ia);
    return (outA << 24) | rb | (g << 8);
}

// Channel by channel product of two colours.
inline std::uint32_t Modulate(std::uint32_t p, std::uint32_t k) {
    if (k == 0xFFFFFFFFu) return p;
    const std::uint32_t a = Div255((p >> 24) * (k >> 24));
    const std::uint32_t r = Div255(((p >> 16) & 0xFFu) * ((k >> 16) & 0xFFu));
    const std::uint32_t g = Div255(((p >> 8) & 0xFFu) * ((k >> 8) & 0xFFu));
    const std::uint32_t b = Div255((p & 0xFFu) * (k & 0xFFu));
    return (a << 24) | (r << 16) | (g << 8) | b;
}

// One row [x0, x1) of a single colour.
inline void Span(std::uint32_t* row, int x0, int x1, std::uint32_t colour) {
    // An empty or reversed range draws nothing, and callers rely on this instead of testing it
    // themselves. The range is not checked against the row's width, so they must clip it first.
    if (x1 <= x0) return;
    const std::uint32_t a = colour >> 24;
    if (a == 255) {
        std::fill(row + x0, row + x1, colour);
        return;
    }
    if (a == 0) return;
    for (int x = x0; x < x1; ++x) row[x] = Over(row[x], colour);
}

// The first pixel whose centre lies at or after `edge`, within [lo, hi].
inline int FirstCentreAtOrAfter(float edge, int lo, int hi) {
    // Pixel i has its centre at i + 0.5, so an edge at 2.5 gives 2 and one at 2.6 gives 3. Callers
    // use the same function for the start and for the exclusive end of a range, which is what
    // makes neighbouring shapes meet without overlap.
    const float c = std::ceil(edge - 0.5f);
    if (!(c > static_cast<float>(lo))) return lo;  // NaN too
    // The bounds are compared as floats before the cast, so a huge edge never reaches the int
    // conversion.
    if (c > static_cast<float>(hi)) return hi;
    return static_cast<int>(c);
}

}  // namespace

std::uint32_t Pack(Color c) {
    return (ToByte(c.a) << 24) | (ToByte(c.r) << 16) | (ToByte(c.g) << 8) | ToByte(c.b);
}

Color Unpack(std::uint32_t p) {
    return {static_cast<float>((p >> 16) & 0xFFu) / 255.0f, static_cast<float>((p >> 8) & 0xFFu) / 255.0f,
            static_cast<float>(p & 0xFFu) / 255.0f, static_cast<float>(p >> 24) / 255.0f};
}

// ------------------------------------------------------------ fills and polygons

void Fill(PixelBuffer& target, const ClipBox& box, std::uint32_t colour) {
    // The box is cut to the target here. The other drawing functions index rows directly from
    // their clip, so the clip given to them must already lie inside the target.
    for (int y = std::max(0, box.y0); y < std::min(target.height, box.y1); ++y)
        std::fill(target.Row(y) + std::max(0, box.x0), target.Row(y) + std::min(target.width, box.x1), colour);
}

void FillRect(PixelBuffer& target, const ClipBox& clip, int x, int y, int w, int h, std::uint32_t colour) {
    // A negative `w` or `h` leaves the end before the start, so nothing is drawn.
    const int x0 = std::max(x, clip.x0), x1 = std::min(x + w, clip.x1);
    const int y0 = std::max(y, clip.y0), y1 = std::min(y + h, clip.y1);
    for (int row = y0; row < y1; ++row) Span(target.Row(row), x0, x1, colour);
}

// Finds the highest and lowest corners, then walks down both sides of the outline together,
// filling one span per row between them. The outline must be convex, since a row is assumed to
// cross it exactly twice.
void FillConvex(PixelBuffer& target, const ClipBox& clip, std::span<const Vec2> outline, std::uint32_t colour) {
    const int n = static_cast<int>(outline.size());
    if (n < 3 || (colour >> 24) == 0) return;
    int top = 0, bottom = 0;
    for (int i = 0; i < n; ++i) {
        // One infinite or NaN corner rejects the whole polygon, before any coordinate is used to
        // choose edges.
        if (!std::isfinite(outline[static_cast<std::size_t>(i)].x) || !std::isfinite(outline[static_cast<std::size_t>(i)].y))
            return;
        if (outline[static_cast<std::size_t>(i)].y < outline[static_cast<std::size_t>(top)].y) top = i;
        if (outline[static_cast<std::size_t>(i)].y > outline[static_cast<std::size_t>(bottom)].y) bottom = i;
    }
    // Wraps an index either way round the outline. `%` keeps the sign in C++, hence the added n:
    // with n = 4, index -1 becomes 3.
    auto at = [&](int i) { return outline[static_cast<std::size_t>(((i % n) + n) % n)]; };
    const float yTop = at(top).y, yBottom = at(bottom).y;
    const int y0 = FirstCentreAtOrAfter(yTop, clip.y0, clip.y1);
    const int y1 = FirstCentreAtOrAfter(yBottom, clip.y0, clip.y1);
    // Two chains from the top corner to the bottom one, one each way round;
    // each keeps the edge that the current row's centre crosses.
    struct Chain {
        int from, step, steps;  // edge from `from` to `from + step`; steps left to the bottom
    };
    // Edges from top to bottom going up the indices; the other chain gets the rest. With n = 5,
    // top = 3 and bottom = 1 this is 3 (3, 4, 0, 1), leaving 2 for the way back (3, 2, 1).
    const int forward = ((bottom - top) % n + n) % n;
    Chain a{top, 1, forward}, b{top, -1, n - forward};
    auto xOn = [&](Chain& c, float yc) {
        // Rows are visited downwards, so a chain only ever moves forward and each edge is passed
        // once in the whole fill. A corner exactly on the centre line hands over to the edge below
        // it, and the last edge is kept so that the walk cannot run past the bottom corner.
        while (c.steps > 1 && at(c.from + c.step).y <= yc) {
            c.from += c.step;
            --c.steps;
        }
        const Vec2 p = at(c.from), q = at(c.from + c.step);
        const float dy = q.y - p.y;
        return dy > 0 ? p.x + (q.x - p.x) * (yc - p.y) / dy : std::max(p.x, q.x);
    };
    for (int y = y0; y < y1; ++y) {
        const float yc = static_cast<float>(y) + 0.5f;
        float xa = xOn(a, yc), xb = xOn(b, yc);
        // Which chain is on the left depends on the winding, so the two crossings are put in order
        // here.
        if (xa > xb) std::swap(xa, xb);
        Span(target.Row(y), FirstCentreAtOrAfter(xa, clip.x0, clip.x1), FirstCentreAtOrAfter(xb, clip.x0, clip.x1),
             colour);
    }
}

// ------------------------------------------------------------ triangles

namespace {

// A value that changes linearly over a triangle: at a point, and its steps
// along x and y.
struct Plane {
    float at = 0, dx = 0, dy = 0;
};

struct Corner {
    Vec2 p;
    float f[6];  // r, g, b, a (0..255), u, v (texels)
};

// The plane through three corners' values of f[k], anchored at pixel centre (cx, cy).
Plane PlaneOf(const Corner& c0, const Corner& c1, const Corner& c2, int k, float area, float cx, float cy) {
    const float e1x = c1.p.x - c0.p.x, e1y = c1.p.y - c0.p.y, e2x = c2.p.x - c0.p.x, e2y = c2.p.y - c0.p.y;
    const float d1 = c1.f[k] - c0.f[k], d2 = c2.f[k] - c0.f[k];
    Plane pl;
    // Solves for the slope that reproduces both corner differences (Cramer's rule). `area` is the
    // signed determinant of the two edges, so either winding gives the same slope, and it must not
    // be 0. For corners (0,0), (10,0), (0,10) with values 0, 100, 0 the area is 100, dx = 1000 /
    // 100 = 10 and dy = 0.
    pl.dx = (d1 * e2y - d2 * e1y) / area;
    pl.dy = (d2 * e1x - d1 * e2x) / area;
    pl.at = c0.f[k] + (cx - c0.p.x) * pl.dx + (cy - c0.p.y) * pl.dy;
    return pl;
}

// Where the row's centre line crosses the edge between p and q: worked out
// from the edge's ends in one fixed order, so two triangles sharing the
// edge agree on it to the last bit.
inline float CrossingX(Vec2 p, Vec2 q, float yc) {
    if (q.y < p.y || (q.y == p.y && q.x < p.x)) std::swap(p, q);
    const float dy = q.y - p.y;
    return dy > 0 ? p.x + (q.x - p.x) * (yc - p.y) / dy : p.x;
}

// Takes a value already scaled to 0..255, unlike ToByte. The clamp absorbs interpolated values
// that rounding has pushed slightly outside the range.
inline std::uint32_t Channel(float v) {
    return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f);
}

void Triangle(PixelBuffer& target, const ClipBox& clip, const Corner& c0, const Corner& c1, const Corner& c2,
              const PixelBuffer* texture) {
    const Vec2 p0 = c0.p, p1 = c1.p, p2 = c2.p;
    // Twice the signed area. The sign only tells the winding, and both windings are drawn.
    const float area = (p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y);
    if (!(std::abs(area) > 1e-9f)) return;  // flat, or not a number
    const float yMin = std::min({p0.y, p1.y, p2.y}), yMax = std::max({p0.y, p1.y, p2.y});
    const int y0 = FirstCentreAtOrAfter(yMin, clip.y0, clip.y1);
    const int y1 = FirstCentreAtOrAfter(yMax, clip.y0, clip.y1);
    if (y0 >= y1) return;

    bool uniform = true;
    for (int k = 0; k < 4; ++k) uniform = uniform && c0.f[k] == c1.f[k] && c1.f[k] == c2.f[k];
    // Taken from the first corner alone, so it is the right colour only when `uniform` holds;
    // otherwise the pixel loop replaces it.
    const std::uint32_t flat =
        (Channel(c0.f[3]) << 24) | (Channel(c0.f[0]) << 16) | (Channel(c0.f[1]) << 8) | Channel(c0.f[2]);
    if (uniform && !texture && (flat >> 24) == 0) return;

    // Planes anchored at the centre of the first row's pixel 0.
    const float ax = 0.5f, ay = static_cast<float>(y0) + 0.5f;
    Plane planes[6];
    // Only planes that vary are set up and stepped: 0..3 for blended colours, 4..5 for the texture
    // position. A uniform textured triangle uses 4..5 alone, and a uniform untextured one uses
    // none.
    const int first = uniform ? 4 : 0, last = texture ? 6 : 4;
    for (int k = first; k < last; ++k) planes[k] = PlaneOf(c0, c1, c2, k, area, ax, ay);
    const int tw = texture ? texture->width : 0, th = texture ? texture->height : 0;

    const Vec2 edges[3][2] = {{p0, p1}, {p1, p2}, {p2, p0}};
    for (int y = y0; y < y1; ++y) {
        const float yc = static_cast<float>(y) + 0.5f;
        float xl = 0, xr = 0;
        int found = 0;
        for (const auto& e : edges) {
            const float lo = std::min(e[0].y, e[1].y), hi = std::max(e[0].y, e[1].y);
            // Half open in y, so a corner on the centre line counts for the edge below it and not
            // for both: an edge from 0.5 to 2.5 is crossed by rows 0 and 1. Horizontal edges never
            // match, as their lo equals hi.
            if (!(yc >= lo && yc < hi)) continue;
            const float x = CrossingX(e[0], e[1], yc);
            // The first crossing sets both ends and the next widens them, so neither edge order
            // nor winding matters.
            if (found++ == 0) {
                xl = xr = x;
            } else {
                xl = std::min(xl, x);
                xr = std::max(xr, x);
            }
        }
        if (found < 2) continue;
        const int xs = FirstCentreAtOrAfter(xl, clip.x0, clip.x1), xe = FirstCentreAtOrAfter(xr, clip.x0, clip.x1);
        if (xs >= xe) continue;
        std::uint32_t* row = target.Row(y);
        if (!texture && uniform) {
            Span(row, xs, xe, flat);
            continue;
        }
        // Values at this row's first pixel, then a step per pixel.
        const float ox = static_cast<float>(xs), oy = static_cast<float>(y - y0);
        float v[6];
        // Each row starts again from the anchor, so the rounding error of the repeated additions
        // below builds up only along a row, not down the triangle.
        for (int k = first; k < last; ++k) v[k] = planes[k].at + ox * planes[k].dx + oy * planes[k].dy;
        for (int x = xs; x < xe; ++x) {
            std::uint32_t colour = flat;
            if (!uniform)
                colour = (Channel(v[3]) << 24) | (Channel(v[0]) << 16) | (Channel(v[1]) << 8) | Channel(v[2]);
            if (texture) {
                // Positions outside the picture take the border texel instead of wrapping: in a
                // texture 8 wide, 8.0 gives column 7.
                const int tx = std::clamp(static_cast<int>(std::floor(v[4])), 0, tw - 1);
                const int ty = std::clamp(static_cast<int>(std::floor(v[5])), 0, th - 1);
                colour = Modulate(texture->Row(ty)[tx], colour);
            }
            row[x] = Over(row[x], colour);
            for (int k = first; k < last; ++k) v[k] += planes[k].dx;
        }
    }
}

// Scales colours to 0..255 and uv to texels, so u = 0.5 in a texture 64 wide becomes 32. Colours
// are clamped at the corners, before interpolation, so a channel above 1 does not shift the
// gradient.
Corner CornerOf(const Vertex& v, const PixelBuffer* texture) {
    Corner c;
    c.p = v.position;
    c.f[0] = std::clamp(v.color.r, 0.0f, 1.0f) * 255.0f;
    c.f[1] = std::clamp(v.color.g, 0.0f, 1.0f) * 255.0f;
    c.f[2] = std::clamp(v.color.b, 0.0f, 1.0f) * 255.0f;
    c.f[3] = std::clamp(v.color.a, 0.0f, 1.0f) * 255.0f;
    c.f[4] = texture ? v.uv.x * static_cast<float>(texture->width) : 0;
    c.f[5] = texture ? v.uv.y * static_cast<float>(texture->height) : 0;
    return c;
}

}  // namespace

void Triangles(PixelBuffer& target, const ClipBox& clip, std::span<const Vertex> vertices,
               std::span<const int> indices, const PixelBuffer* texture) {
    // A texture without pixels would leave no valid texel index to clamp to.
    if (texture && (texture->width <= 0 || texture->height <= 0)) return;
    const std::size_t count = indices.empty() ? vertices.size() : indices.size();
    // One or two left-over entries at the end are ignored. Without indices, the vertices
    // themselves are taken in threes.
    for (std::size_t i = 0; i + 2 < count; i += 3) {
        std::size_t k[3];
        bool ok = true;
        for (std::size_t j = 0; j < 3; ++j) {
            const long index = indices.empty() ? static_cast<long>(i + j) : indices[i + j];
            ok = ok && index >= 0 && static_cast<std::size_t>(index) < vertices.size();
            k[j] = static_cast<std::size_t>(index);
        }
        // An index outside the vertices drops its own triangle only; the rest are still drawn.
        if (!ok) continue;
        Triangle(target, clip, CornerOf(vertices[k[0]], texture), CornerOf(vertices[k[1]], texture),
                 CornerOf(vertices[k[2]], texture), texture);
    }
}

// ------------------------------------------------------------ copies

void Copy(PixelBuffer& target, const ClipBox& clip, const PixelBuffer& texture, const RectF& source,
          const RectF& dest, Color tint, bool blend) {
    // Written as negated comparisons so that NaN sizes are rejected along with zero and negative
    // ones.
    if (texture.width <= 0 || texture.height <= 0 || !(dest.w > 0) || !(dest.h > 0) || !(source.w > 0) ||
        !(source.h > 0))
        return;
    const int x0 = FirstCentreAtOrAfter(dest.x, clip.x0, clip.x1);
    const int x1 = FirstCentreAtOrAfter(dest.x + dest.w, clip.x0, clip.x1);
    const int y0 = FirstCentreAtOrAfter(dest.y, clip.y0, clip.y1);
    const int y1 = FirstCentreAtOrAfter(dest.y + dest.h, clip.y0, clip.y1);
    if (x0 >= x1 || y0 >= y1) return;
    const std::uint32_t k = Pack(tint);
    // Without blending, a transparent tint still has to write its transparent pixels, so only the
    // blended case can stop here.
    if (blend && (k >> 24) == 0) return;
    // The texel under each column's centre, once for all rows.
    const int sxLo = std::clamp(static_cast<int>(std::floor(source.x)), 0, texture.width - 1);
    // Texels outside the source rectangle are never sampled, so neighbouring pictures in a shared
    // texture do not bleed in. A source from 2.5 with width 3 touches columns 2 to 5: floor(2.5)
    // and ceil(5.5) - 1.
    const int sxHi = std::clamp(static_cast<int>(std::ceil(source.x + source.w)) - 1, sxLo, texture.width - 1);
    const int syLo = std::clamp(static_cast<int>(std::floor(source.y)), 0, texture.height - 1);
    const int syHi = std::clamp(static_cast<int>(std::ceil(source.y + source.h)) - 1, syLo, texture.height - 1);
    // Keeps its storage between calls to save an allocation per copy; each call overwrites every
    // entry it reads.
    thread_local std::vector<int> columns;
    columns.resize(static_cast<std::size_t>(x1 - x0));
    const float sx = source.w / dest.w, sy = source.h / dest.h;
    bool straight = sx == 1.0f;  // one texel per pixel, in order
    for (int x = x0; x < x1; ++x) {
        // Maps the pixel's centre back into the source. With 8 texels over 16 pixels from 0, sx is
        // 0.5 and pixel 3 reads 3.5 * 0.5 = 1.75, which is texel 1.
        const float u = source.x + (static_cast<float>(x) + 0.5f - dest.x) * sx;
        const int c = std::clamp(static_cast<int>(std::floor(u)), sxLo, sxHi);
        columns[static_cast<std::size_t>(x - x0)] = c;
        // A scale of 1 is not enough by itself, since clamping at the source's ends can repeat a
        // column.
        straight = straight && c == columns[0] + (x - x0);
    }
    for (int y = y0; y < y1; ++y) {
        const float v = source.y + (static_cast<float>(y) + 0.5f - dest.y) * sy;
        const std::uint32_t* src = texture.Row(std::clamp(static_cast<int>(std::floor(v)), syLo, syHi));
        std::uint32_t* row = target.Row(y);
        // A row can be copied whole only when nothing changes its pixels and its columns are
        // consecutive. The vertical scale does not matter, because the source row is chosen
        // separately for each target row.
        if (!blend && k == 0xFFFFFFFFu && straight) {
            std::memcpy(row + x0, src + columns[0], static_cast<std::size_t>(x1 - x0) * sizeof(std::uint32_t));
            continue;
        }
        for (int x = x0; x < x1; ++x) {
            const std::uint32_t p = Modulate(src[columns[static_cast<std::size_t>(x - x0)]], k);
            row[x] = blend ? Over(row[x], p) : p;
        }
    }
}

}  // namespace raster
}  // namespace engine
