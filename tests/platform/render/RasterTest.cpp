// The software rasteriser on plain pixel buffers: which pixels a shape
// covers, how colours, textures and blending come out, and that nothing it
// is given can make it write outside its clip.
#include "platform/render/Raster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/render/Renderer.h"

using namespace engine;

namespace {

// Pixels are packed with alpha in the top byte, then red, green and blue, so Channel reads those
// three with shifts 16, 8 and 0.
constexpr std::uint32_t kBlack = 0xFF000000u;

int Channel(std::uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xFFu); }

// Corners run from the top left round by the top right, with texture coordinates 0 to 1, so a
// whole texture stretches once over the rectangle. The order matters: kQuadIndices cuts along the
// diagonal from corner 0 to corner 2, an edge both triangles share.
std::vector<Vertex> Quad(RectF r, Color c) {
    return {{{r.x, r.y}, c, {0, 0}}, {{r.x + r.w, r.y}, c, {1, 0}}, {{r.x + r.w, r.y + r.h}, c, {1, 1}},
            {{r.x, r.y + r.h}, c, {0, 1}}};
}
const std::vector<int> kQuadIndices{0, 1, 2, 0, 2, 3};

TEST(RasterTest, ShapesThatShareAnEdgeFillEachPixelOnce) {
    // Half-transparent white over black: a pixel filled twice would come out
    // lighter, a gap would stay black.
    PixelBuffer buffer(40, 40, kBlack);
    const ClipBox all{0, 0, 40, 40};
    raster::Triangles(buffer, all, Quad({5.3f, 4.7f, 20.4f, 17.9f}, {1, 1, 1, 0.5f}), kQuadIndices, nullptr);
    int inside = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const std::uint32_t p = buffer.Row(y)[x];
            // The left and top edges count as inside, the right and bottom ones do not. Columns 5
            // (centre 5.5) to 25 (25.5 < 25.7) make 21, rows 5 to 22 make 18.
            const bool covered = x + 0.5f >= 5.3f && x + 0.5f < 25.7f && y + 0.5f >= 4.7f && y + 0.5f < 22.6f;
            // Half of 255 rounds to 128; a second fill on the diagonal would bring it to about
            // 191.
            ASSERT_EQ(Channel(p, 16), covered ? 128 : 0) << x << "," << y;
            inside += covered;
        }
    EXPECT_EQ(inside, 21 * 18) << "a pixel belongs to the shape its centre is in";
}

TEST(RasterTest, AConvexPolygonCoversExactlyThePixelsOfItsTriangles) {
    // The opaque pass compares coverage; the 0.4 pass would also show pixels on the fan's inner
    // edges blended twice.
    for (float alpha : {1.0f, 0.4f}) {
        for (int sides : {3, 5, 12, 48}) {
            SCOPED_TRACE(sides);
            std::vector<Vec2> outline;
            std::vector<Vertex> fan;
            std::vector<int> indices;
            for (int i = 0; i < sides; ++i) {
                const float a = 0.3f + 6.2831853f * static_cast<float>(i) / static_cast<float>(sides);
                const Vec2 p{31.37f + 22.1f * std::cos(a), 29.81f + 17.3f * std::sin(a)};
                outline.push_back(p);
                fan.push_back({p, {0.2f, 0.6f, 0.9f, alpha}, {}});
                // From the third point on, each new one closes a triangle with point 0 and its
                // predecessor: five sides give (0,1,2), (0,2,3), (0,3,4).
                if (i >= 2) indices.insert(indices.end(), {0, i - 1, i});
            }
            PixelBuffer polygon(64, 64, kBlack), triangles(64, 64, kBlack);
            const ClipBox all{0, 0, 64, 64};
            raster::FillConvex(polygon, all, outline, raster::Pack({0.2f, 0.6f, 0.9f, alpha}));
            raster::Triangles(triangles, all, fan, indices, nullptr);
            EXPECT_EQ(polygon.pixels, triangles.pixels);
        }
    }
}

TEST(RasterTest, ColoursAreInterpolatedAndTexturesSampledAndTinted) {
    PixelBuffer buffer(64, 64, kBlack);
    const ClipBox all{0, 0, 64, 64};
    const Vertex gradient[3] = {{{0, 0}, {1, 0, 0, 1}}, {{64, 0}, {0, 1, 0, 1}}, {{0, 64}, {0, 0, 1, 1}}};
    raster::Triangles(buffer, all, gradient, {}, nullptr);
    EXPECT_GT(Channel(buffer.Row(1)[1], 16), 240) << "red at its corner";
    EXPECT_GT(Channel(buffer.Row(1)[61], 8), 230) << "green at its corner";
    EXPECT_GT(Channel(buffer.Row(61)[1], 0), 230) << "blue at its corner";
    // The centre (16.5, 16.5) is about 0.26 of the way to green and to blue, which leaves 0.48 for
    // red: roughly 124, 66 and 66, within the tolerance of 6.
    const std::uint32_t mid = buffer.Row(16)[16];
    EXPECT_NEAR(Channel(mid, 16), 128, 6);
    EXPECT_NEAR(Channel(mid, 8), 64, 6);
    EXPECT_NEAR(Channel(mid, 0), 64, 6);

    // A 2x2 texture over 40x40 pixels: a quadrant per texel, times the colour.
    PixelBuffer texture(2, 2);
    // Row by row: red and green on top, blue and white below. Each texel spans 20 pixels, so 5 and
    // 35 lie well within different quadrants.
    texture.pixels = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu};
    PixelBuffer target(40, 40, kBlack);
    raster::Triangles(target, {0, 0, 40, 40}, Quad({0, 0, 40, 40}, {1, 1, 1, 1}), kQuadIndices, &texture);
    EXPECT_EQ(target.Row(5)[5], 0xFFFF0000u);
    EXPECT_EQ(target.Row(5)[35], 0xFF00FF00u);
    EXPECT_EQ(target.Row(35)[5], 0xFF0000FFu);
    EXPECT_EQ(target.Row(35)[35], 0xFFFFFFFFu);
    // The texels are opaque, so this second draw replaces the first one: white times red 0.5
    // leaves 128 in red and 255 in green.
    raster::Triangles(target, {0, 0, 40, 40}, Quad({0, 0, 40, 40}, {0.5f, 1, 1, 1}), kQuadIndices, &texture);
    EXPECT_NEAR(Channel(target.Row(35)[35], 16), 128, 1) << "the colour multiplies the texel";
    EXPECT_EQ(Channel(target.Row(35)[35], 8), 255);
}

TEST(RasterTest, CopiesStretchTintBlendOrReplace) {
    PixelBuffer texture(4, 2);
    // The blue byte numbers the texels (0, 30, up to 210) and the alpha is half, so a blended
    // result can be told from a copied one.
    for (int i = 0; i < 8; ++i) texture.pixels[static_cast<std::size_t>(i)] = 0x80000000u | static_cast<std::uint32_t>(i * 30);
    PixelBuffer target(16, 8, 0xFF0000FFu);
    raster::Copy(target, {0, 0, 16, 8}, texture, {0, 0, 4, 2}, {0, 0, 16, 8}, Color::White(), false);
    EXPECT_EQ(target.Row(0)[0], texture.pixels[0]) << "without blending the texel replaces the pixel, alpha too";
    EXPECT_EQ(target.Row(7)[15], texture.pixels[7]) << "four pixels a texel";
    EXPECT_EQ(target.Row(3)[7], texture.pixels[1]);

    PixelBuffer over(16, 8, 0xFF0000FFu);
    // A ClipBox holds edges, not a size: this one lets columns 4 to 7 through. The texel's alpha
    // 128 times the tint's 0.5 gives 64, the weight used below.
    raster::Copy(over, {4, 0, 8, 8}, texture, {0, 0, 4, 2}, {0, 0, 16, 8}, {1, 1, 1, 0.5f}, true);
    EXPECT_EQ(over.Row(0)[0], 0xFF0000FFu) << "outside the clip";
    const std::uint32_t p = over.Row(0)[4];  // texel 1 (blue 30) at a quarter strength over blue 255
    EXPECT_EQ(p >> 24, 255u);
    EXPECT_NEAR(Channel(p, 0), (30 * 64 + 255 * 191) / 255, 1);
}

TEST(RasterTest, BlendingIsStraightAlphaOver) {
    PixelBuffer buffer(4, 1, 0xFF0000FFu);  // opaque blue
    raster::FillRect(buffer, {0, 0, 4, 1}, 0, 0, 2, 1, raster::Pack({1, 0, 0, 0.25f}));
    EXPECT_NEAR(Channel(buffer.Row(0)[0], 16), 64, 1);
    EXPECT_NEAR(Channel(buffer.Row(0)[0], 0), 191, 1);
    EXPECT_EQ(buffer.Row(0)[0] >> 24, 255u);
    PixelBuffer clear(1, 1, 0);
    raster::FillRect(clear, {0, 0, 1, 1}, 0, 0, 1, 1, raster::Pack({1, 1, 1, 0.5f}));
    EXPECT_NEAR(static_cast<int>(clear.Row(0)[0] >> 24), 128, 1) << "over transparent, the alpha is the shape's";
}

TEST(RasterTest, NothingGivenDrawsOutsideTheClip) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float huge = 1e9f;
    PixelBuffer buffer(32, 32, kBlack);
    const ClipBox clip{8, 8, 24, 24};
    const std::vector<Vertex> wild = {{{-huge, -huge}, {1, 1, 1, 1}}, {{huge, -huge}, {1, 1, 1, 1}},
                                      {{0, huge}, {1, 1, 1, 1}},     {{nan, 3}, {1, 1, 1, 1}},
                                      {{4, nan}, {1, 1, 1, 1}},      {{5, 5}, {1, 1, 1, 1}}};
    // Four triangles: an enormous valid one, one with NaN corners, one with index 99 beyond the
    // six vertices and one with index -1.
    const std::vector<int> indices{0, 1, 2, 3, 4, 5, 0, 1, 99, -1, 2, 3};
    raster::Triangles(buffer, clip, wild, indices, nullptr);
    raster::FillConvex(buffer, clip, std::vector<Vec2>{{-huge, -huge}, {huge, -huge}, {huge, huge}, {-huge, huge}},
                       0xFFFFFFFFu);
    raster::FillConvex(buffer, clip, std::vector<Vec2>{{nan, nan}, {1, 1}, {30, 2}}, 0xFFFFFFFFu);
    // Opaque white over the whole clip, so the loop can demand both a full interior and an
    // untouched border.
    raster::FillRect(buffer, clip, -100, -100, 1000, 1000, 0xFFFFFFFFu);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const bool inClip = x >= 8 && x < 24 && y >= 8 && y < 24;
            ASSERT_EQ(buffer.Row(y)[x], inClip ? 0xFFFFFFFFu : kBlack) << x << "," << y;
        }
}

}  // namespace
