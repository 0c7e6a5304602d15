/*
 * Checks generated meshes by their geometry instead of by exact vertices. Area adds up the
 * triangles, and the tests compare the sum with the area the outline should enclose, for polygons,
 * ellipses, rounded rectangles and strips. The last test follows a gradient from the shade
 * ApplyGradient stores for each point to the colour VertexColor makes of it.
 */
#include "platform/graphics/Mesh2D.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Takes each triangle's area as positive, so winding does not matter and errors cannot cancel by
// sign: an overlap, or a triangle outside a concave outline, raises the sum. For (0,0), (3,0),
// (3,1) it adds 1.5.
float Area(const Mesh2D& m) {
    float a = 0;
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        Vec2 p = m.points[m.indices[i]], q = m.points[m.indices[i + 1]], r = m.points[m.indices[i + 2]];
        a += std::abs((q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x)) * 0.5f;
    }
    return a;
}

TEST(Mesh2DTest, PolygonsAreFilledExactlyWhateverTheirWindingAndShape) {
    std::vector<Vec2> ell{{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}};  // concave, area 5
    std::vector<Vec2> star;  // concave, five points
    for (int i = 0; i < 10; ++i) {
        // Steps 36 degrees at a time from straight up, with even points at radius 1 and odd ones
        // at 0.4, which gives five tips and five notches.
        float r = i % 2 ? 0.4f : 1.0f, a = Pi / 2 + i * Pi / 5;
        star.push_back({r * std::cos(a), r * std::sin(a)});
    }
    float starArea = 0;
    for (std::size_t i = 0; i < star.size(); ++i) {
        Vec2 p = star[i], q = star[(i + 1) % star.size()];
        // The shoelace formula; the sum is positive because the star's points run
        // counter-clockwise.
        starArea += (p.x * q.y - q.x * p.y) * 0.5f;
    }
    for (auto* outline : {&ell, &star}) {
        for (bool reversed : {false, true}) {
            std::vector<Vec2> pts = *outline;
            if (reversed) std::reverse(pts.begin(), pts.end());
            Mesh2D m = Mesh2D::Polygon(pts);
            // Filling a simple outline of n points takes n - 2 triangles: 4 for the six-point ell,
            // 8 for the ten-point star.
            EXPECT_EQ(m.indices.size(), (pts.size() - 2) * 3);
            EXPECT_NEAR(Area(m), outline == &ell ? 5.0f : starArea, 1e-4f);
        }
    }
    EXPECT_TRUE(Mesh2D::Polygon(std::vector<Vec2>{{0, 0}, {1, 1}}).Empty());
}

TEST(Mesh2DTest, StandardOutlinesHaveTheirArea) {
    EXPECT_NEAR(Area(Mesh2D::Ellipse({2, 1}, 256)), Pi * 2, 1e-2f);
    // Each rounded corner loses a square of side r less a quarter circle. With r = 0.5 the four
    // lose (4 - Pi) * 0.25, about 0.21 of the 8.
    EXPECT_NEAR(Area(Mesh2D::RoundedRect({4, 2}, 0.5f, 64)), 8 - (4 - Pi) * 0.25f, 1e-3f);
    EXPECT_NEAR(Area(Mesh2D::RoundedRect({4, 2}, 0, 4)), 8, 1e-4f);
    // A radius over half the short side is a capsule, not a broken outline.
    EXPECT_NEAR(Area(Mesh2D::RoundedRect({4, 2}, 5, 64)), 2 * 2 + Pi, 1e-2f);
    Mesh2D r = Mesh2D::Rect({2, 4});
    EXPECT_NEAR(Area(r), 8, 1e-5f);
    ASSERT_EQ(r.uvs.size(), 4u);
}

TEST(Mesh2DTest, AStripOverAConvexOutlineFillsItExactlyFromAnyStart) {
    for (int n = 3; n <= 9; ++n) {
        Mesh2D circle = Mesh2D::Ellipse({2, 1}, n);
        ASSERT_TRUE(circle.convex);
        // The area of the n-cornered polygon, not of the true ellipse, so the strip can match it
        // closely even at n = 3.
        const float fanArea = Area(circle);
        for (int start = 0; start < n; ++start) {
            SCOPED_TRACE("n = " + std::to_string(n) + ", start = " + std::to_string(start));
            // Keeps the points and replaces only the indices, so both triangulations cover the
            // same outline.
            Mesh2D strip = circle;
            strip.indices.clear();
            AppendConvexStrip(strip.indices, 0, circle.outlineBegin, n, start);
            ASSERT_EQ(strip.indices.size(), static_cast<std::size_t>(n - 2) * 3);
            EXPECT_NEAR(Area(strip), fanArea, 1e-4f);
            for (int i : strip.indices) EXPECT_NE(i, 0) << "the fan's centre is not needed";
            for (std::size_t t = 0; t + 2 < strip.indices.size(); t += 3)
                EXPECT_TRUE(strip.indices[t] != strip.indices[t + 1] && strip.indices[t + 1] != strip.indices[t + 2] &&
                            strip.indices[t] != strip.indices[t + 2])
                    << "no degenerate triangle";
        }
    }
}

TEST(Mesh2DTest, GradientShadesRunAcrossTheShape) {
    Mesh2D m = Mesh2D::RoundedRect({2, 4}, 0);
    ApplyGradient(m, Gradient::Linear(Color::Black(), Color::White(), 90));  // bottom to top
    // The rectangle's y runs from -2 to 2, so the shade is 0 at the bottom, 0.5 in the middle and
    // 1 at the top.
    for (std::size_t i = 0; i < m.points.size(); ++i) EXPECT_NEAR(m.shades[i], (m.points[i].y + 2) / 4, 1e-5f);
    // Point 3 is on the top edge, where the gradient is white, so the fill colour comes through
    // unchanged, alpha included.
    Color top = VertexColor(m, 3, Gradient::Linear(Color::Black(), Color::White(), 90), Color{1, 0, 0, 0.5f});
    EXPECT_EQ(m.points[3].y, 2);
    EXPECT_EQ(top, (Color{1, 0, 0, 0.5f}));  // fill colour multiplies the gradient

    Mesh2D c = Mesh2D::Ellipse({1, 1}, 16);
    Gradient radial = Gradient::Radial(Color::White(), Color::Black());
    ApplyGradient(c, radial);
    EXPECT_NEAR(c.shades[0], 0, 1e-5f);  // the fan's centre
    for (std::size_t i = 1; i < c.points.size(); ++i) EXPECT_NEAR(c.shades[i], 1, 1e-5f);
    EXPECT_NEAR(VertexColor(c, 0, radial, Color::White()).g, 1, 1e-5f);
    EXPECT_NEAR(VertexColor(c, 1, radial, Color::White()).g, 0, 1e-5f);
}

}  // namespace
