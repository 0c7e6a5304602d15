#pragma once
// Raster: drawing into pixels in memory, for the software renderer
// (RasterRenderer). Pixels are 32-bit 0xAARRGGBB words with straight alpha;
// colours blend "over" what is there, as the Renderer interface says.
//
// Every operation visits only the pixels it covers: a triangle or a convex
// polygon is filled row by row between its edges (a pixel belongs to a shape
// when its centre does: left and top edges in, right and bottom edges out,
// so shapes that share an edge neither overlap nor leave a gap), and
// blending happens in place. Drawing is clipped to a box of the target.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

struct Vertex;
struct RectF;

// A block of pixels, rows top to bottom, `width` words per row.
struct PixelBuffer {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    PixelBuffer() = default;
    PixelBuffer(int w, int h, std::uint32_t fill = 0);
    std::uint32_t* Row(int y) { return pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width); }
    const std::uint32_t* Row(int y) const {
        return pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    }
};

// The part of a target that may be drawn into: x0 <= x < x1, y0 <= y < y1.
struct ClipBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

namespace raster {

std::uint32_t Pack(Color c);  // straight alpha, each channel rounded to 0..255
Color Unpack(std::uint32_t p);

// Every pixel of the box set to `colour` (no blending).
void Fill(PixelBuffer& target, const ClipBox& box, std::uint32_t colour);
// Whole-pixel rectangles of one colour, blended unless opaque.
void FillRect(PixelBuffer& target, const ClipBox& clip, int x, int y, int w, int h, std::uint32_t colour);

// A convex polygon of one colour (either winding).
void FillConvex(PixelBuffer& target, const ClipBox& clip, std::span<const Vec2> outline, std::uint32_t colour);

// Triangles as Renderer::DrawTriangles takes them: colours interpolated
// between the corners; with a texture, its nearest texel at the
// interpolated uv, multiplied by the colour.
void Triangles(PixelBuffer& target, const ClipBox& clip, std::span<const Vertex> vertices,
               std::span<const int> indices, const PixelBuffer* texture);

// `source` (texture pixels) of `texture` stretched over the upright `dest`
// (target pixels), nearest texel at each pixel's centre, multiplied by
// `tint`; blended, or written as they are without `blend`.
void Copy(PixelBuffer& target, const ClipBox& clip, const PixelBuffer& texture, const RectF& source,
          const RectF& dest, Color tint, bool blend);

}  // namespace raster
}  // namespace engine
