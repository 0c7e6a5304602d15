/*
 * Checks the polygons an image yields for its fill, shape and cutout, and then when an image is
 * drawn at all. Pieces returns a list of polygons, which Area, TotalArea and Centroid reduce to
 * numbers, so the area checks hold however a shape is split, as long as its pieces do not overlap.
 */
#include "platform/ui/UIImage.h"

#include <gtest/gtest.h>

#include "platform/render/NullRenderer.h"
#include "tests/platform/ui/UIFixture.h"

using namespace engine;

namespace zan::testing {
namespace {

class UIImageTest : public UIFixture {};

// Shoelace formula: sums the cross products along the edges, the last point joining the first, and
// halves the result. The absolute value makes the winding irrelevant. For the 100 x 100 square the
// sum is 20000 either way, so the area is 10000.
float Area(const std::vector<Vec2>& p) {
    float a = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        Vec2 u = p[i], v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return std::abs(a) / 2;
}

// Averages the corner points, not the area, so a corner shared by two pieces counts twice and the
// result is only a rough position. With no points it returns a zero vector instead of dividing by
// zero.
Vec2 Centroid(const std::vector<std::vector<Vec2>>& pieces) {
    Vec2 sum;
    int n = 0;
    for (auto& p : pieces)
        for (Vec2 v : p) {
            sum += v;
            ++n;
        }
    return n ? sum / static_cast<float>(n) : Vec2{};
}

float TotalArea(const std::vector<std::vector<Vec2>>& pieces) {
    float a = 0;
    for (auto& p : pieces) a += Area(p);
    return a;
}

const UIDrawArgs kSquare{{0, 0, 100, 100}, 1};  // screen pixels, y down

TEST_F(UIImageTest, FillsCutTheShownArea) {
    struct Case {
        const char* name;
        FillMethod method;
        // The meaning depends on the method: 0 is left or bottom and 1 is right or top for
        // straight fills, while a radial fill starts at the bottom for 0 and at the top for 2.
        int origin;
        bool clockwise;
        float amount;
        float area;
        Vec2 centroid;  // rough position of what shows (screen, y down)
    } cases[] = {
        {"no fill ignores the amount", FillMethod::None, 0, true, 0.3f, 10000, {50, 50}},
        {"horizontal from the left", FillMethod::Horizontal, 0, true, 0.3f, 3000, {15, 50}},
        {"horizontal from the right", FillMethod::Horizontal, 1, true, 0.3f, 3000, {85, 50}},
        {"vertical from the bottom", FillMethod::Vertical, 0, true, 0.25f, 2500, {50, 87.5f}},
        {"vertical from the top", FillMethod::Vertical, 1, true, 0.25f, 2500, {50, 12.5f}},
        {"radial quarter from the top, clockwise", FillMethod::Radial360, 2, true, 0.25f, 2500, {75, 25}},
        {"radial quarter from the top, counter-clockwise", FillMethod::Radial360, 2, false, 0.25f, 2500, {25, 25}},
        {"radial half from the bottom", FillMethod::Radial360, 0, true, 0.5f, 5000, {25, 50}},
        {"radial three quarters", FillMethod::Radial360, 2, true, 0.75f, 7500, {0, 0}},
        {"radial full", FillMethod::Radial360, 2, true, 1.0f, 10000, {50, 50}},
    };
    auto& img = MakeElement("I", MakeCanvas(), {0, 0}, {100, 100}).AddComponent<UIImage>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One image serves all rows, so every fill property is set each time and nothing carries
        // over from the row before.
        img.SetFillMethod(c.method);
        img.SetFillOrigin(c.origin);
        img.SetFillClockwise(c.clockwise);
        img.SetFillAmount(c.amount);
        auto pieces = img.Pieces(kSquare);
        EXPECT_NEAR(TotalArea(pieces), c.area, 1.0);
        // An x of 0 in the table means that the position is not checked, as for the three-quarter
        // fill.
        if (c.centroid.x > 0) {
            Vec2 m = Centroid(pieces);
            // The wide tolerance allows for the corner average. A quarter fill from the bottom
            // covers y 75 to 100, hence 87.5 in the table.
            EXPECT_NEAR(m.x, c.centroid.x, 12);
            EXPECT_NEAR(m.y, c.centroid.y, 12);
        }
    }
}

TEST_F(UIImageTest, EmptyFillShowsNothingAndAmountIsClamped) {
    auto& img = MakeElement("I", MakeCanvas(), {0, 0}, {100, 100}).AddComponent<UIImage>();
    img.SetFillMethod(FillMethod::Radial360);
    img.SetFillAmount(0);
    // No pieces at all, rather than pieces without area.
    EXPECT_TRUE(img.Pieces(kSquare).empty());
    img.SetFillAmount(3);
    EXPECT_FLOAT_EQ(img.FillAmount(), 1);
    img.SetFillAmount(-1);
    EXPECT_FLOAT_EQ(img.FillAmount(), 0);
}

TEST_F(UIImageTest, RoundedAndEllipseShapesStayInsideTheRectangle) {
    auto& img = MakeElement("I", MakeCanvas(), {0, 0}, {100, 100}).AddComponent<UIImage>();
    img.SetShape(ImageShape::Ellipse);
    // A circle of radius 50 has an area of about 7854; the tolerance covers the straight edges
    // that stand in for the curve.
    EXPECT_NEAR(TotalArea(img.Pieces(kSquare)), Pi * 50 * 50, 50);
    img.SetShape(ImageShape::RoundedRectangle);
    // With a radius of 20 the corners take away 4 * (400 - 314), about 343, which leaves about
    // 9657.
    img.SetCornerRadius(20);
    // A square minus four corners of (r^2 - pi r^2 / 4).
    EXPECT_NEAR(TotalArea(img.Pieces(kSquare)), 10000 - 4 * (400 - Pi * 400 / 4), 30);
    for (auto& piece : img.Pieces(kSquare))
        for (Vec2 v : piece) {
            EXPECT_GE(v.x, -1e-3);
            EXPECT_LE(v.x, 100 + 1e-3);
        }
}

TEST_F(UIImageTest, ACutoutLeavesItsElementsRectangleUnpainted) {
    auto& canvas = MakeCanvas();
    auto& img = MakeElement("I", canvas, {0, 0}, {100, 100}).AddComponent<UIImage>();
    // A 40 x 20 hole; its screen centre is at (270 + x, 480 - y) on the 540 x 960 screen.
    auto& hole = MakeElement("Hole", canvas, {0, 0}, {40, 20});
    // The cutout is a separate element on the same canvas. Its rectangle is read anew for each
    // Pieces call, so the rows only have to move it.
    img.SetCutout(&hole);
    struct Case {
        const char* name;
        ImageShape shape;
        Vec2 holeCentre;  // screen pixels
        float area;
    };
    // The hole covers 40 * 20 = 800. Centred on the right edge, only its left half lies over the
    // image, so 400 is lost.
    const Case cases[] = {
        {"inside", ImageShape::Rectangle, {50, 50}, 10000 - 800},
        {"over the right edge", ImageShape::Rectangle, {100, 50}, 10000 - 400},
        {"outside", ImageShape::Rectangle, {300, 50}, 10000},
        {"inside an ellipse", ImageShape::Ellipse, {50, 50}, Pi * 2500 - 800},
    };
    for (const Case& c : cases) {
        img.SetShape(c.shape);
        // Turns a screen point into an offset from the canvas centre, with y pointing up: {50, 50}
        // becomes {-220, 430}.
        hole.GetComponent<RectTransform>()->SetAnchoredPosition({c.holeCentre.x - 270, 480 - c.holeCentre.y});
        auto pieces = img.Pieces(kSquare);
        EXPECT_NEAR(TotalArea(pieces), c.area, 40) << c.name;
        for (auto& piece : pieces) {
            float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
            for (Vec2 v : piece) {
                minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
                minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
            }
            // Tests the piece's bounding box, so one polygon wrapped around the hole would fail
            // too; the image has to be split into parts beside, above and below it.
            const bool overHole = minX < c.holeCentre.x && maxX > c.holeCentre.x && minY < c.holeCentre.y &&
                                  maxY > c.holeCentre.y;
            EXPECT_FALSE(overHole) << c.name;
        }
    }
    // Undoes the ellipse left by the last row, so that the full area is 10000 again.
    img.SetShape(ImageShape::Rectangle);
    hole.GetComponent<RectTransform>()->SetAnchoredPosition({50 - 270, 480 - 50});
    hole.SetActive(false);
    EXPECT_NEAR(TotalArea(img.Pieces(kSquare)), 10000, 1) << "an inactive cutout cuts nothing";
}

TEST_F(UIImageTest, OnlyShownImagesDrawAndFadesGoThroughColored) {
    NullRenderer renderer;
    auto& canvas = MakeCanvas();
    auto& img = MakeElement("I", canvas, {0, 0}, {100, 100}).AddComponent<UIImage>();
    Frames(1);

    UI::Draw(renderer);
    EXPECT_EQ(renderer.Stats().drawCalls, 1);
    renderer.Present();

    Colored& colored = img;
    colored.SetAlpha(0);  // fully faded: nothing to draw
    UI::Draw(renderer);
    EXPECT_EQ(renderer.Stats().drawCalls, 0);
    // Each way of hiding is undone before the next, so every zero count has a single cause.
    colored.SetAlpha(1);

    canvas.GetComponent<Canvas>()->SetEnabled(false);
    UI::Draw(renderer);
    EXPECT_EQ(renderer.Stats().drawCalls, 0);
    canvas.GetComponent<Canvas>()->SetEnabled(true);

    img.Object().GetTransform().SetLocalScale({0, 0, 1});  // scaled out, as before a scale-in
    UI::Draw(renderer);
    EXPECT_EQ(renderer.Stats().drawCalls, 0);
}

}  // namespace
}  // namespace zan::testing
