// Text drawn by the OpenGL renderer (the one a real window gets) keeps every
// glyph whole wherever the layout puts the line, fractional positions
// included: a line is the same picture at x and at x + 0.5, give or take a
// whole pixel. Needs an X display: without one, the test runs itself again
// under its own Xvfb.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/render/Image.h"
#include "platform/render/Window.h"
#include "tests/support/TestEngine.h"
#include "tests/support/UnderXvfb.h"

using namespace engine;

namespace {

// Coverage of a pixel in a white-on-black frame.
int Lum(const Image& img, int x, int y) { return static_cast<int>(std::lround(img.At(x, y).r * 255)); }

// How many pixels of the line drawn in band `ref` differ (by more than a
// quarter of full coverage) from the band drawn at `at`, moved by the whole
// pixels `dx`, `dy`: zero when the second is the first, shifted.
int Mismatch(const Image& img, RectI ref, Vec2 at, int dx, int dy) {
    int bad = 0;
    for (int y = ref.y - 2; y < ref.y + ref.h + 2; ++y)
        for (int x = ref.x - 2; x < ref.x + ref.w + 2; ++x) {
            const int ox = x + dx + static_cast<int>(at.x) - ref.x, oy = y + dy + static_cast<int>(at.y) - ref.y;
            bad += std::abs(Lum(img, x, y) - Lum(img, ox, oy)) > 64;
        }
    return bad;
}

class TextDrawTest : public zan::testing::EngineTest {};

TEST_F(TextDrawTest, EveryGlyphIsDrawnWholeAtFractionalPositionsInBothSkinsFonts) {
    if (!zan::testing::HaveDisplay()) {
        ASSERT_EQ(std::getenv(zan::testing::UnderXvfbFlag), nullptr) << "no display even under xvfb-run";
        const int rc = zan::testing::RunSelfUnderXvfb();
        ASSERT_NE(rc, -1) << "xvfb-run could not be started (scripts/setup.sh installs xvfb)";
        EXPECT_EQ(rc, 0) << "the text test failed under Xvfb";
        return;
    }
    unsetenv("SDL_VIDEODRIVER");  // the real X11 driver and its OpenGL renderer
    Window window;
    Renderer& r = window.GetRenderer();
    // The new skin's font and the classic skin's.
    for (const char* face : {"default", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"})
        for (const char* line : {"Fight 1 of 2", "Attack", "x3 COINS (watch ad)"}) {
            SCOPED_TRACE(std::string(face) + ": " + line);
            FontPtr font = r.GetFont(face, 27);
            ASSERT_TRUE(font && font->Valid());
            const Vec2 size = font->MeasureLine(line);
            const float step = size.y + 8;
            r.Clear(Color::Black());
            const Vec2 whole{20, 20};
            r.DrawText(*font, line, whole, Color::White());
            const Vec2 offsets[] = {{0.5f, 0}, {0.25f, 0}, {0.75f, 0}, {0.5f, 0.5f}, {0.37f, 0.61f}};
            for (int i = 0; i < 5; ++i)
                r.DrawText(*font, line, {whole.x + offsets[i].x, whole.y + step * (i + 1) + offsets[i].y}, Color::White());
            Image img;
            ASSERT_TRUE(r.ReadPixels(img));
            r.Present();
            const RectI ref{20, 20, static_cast<int>(size.x), static_cast<int>(size.y)};
            for (int i = 0; i < 5; ++i) {
                const Vec2 at{whole.x, whole.y + step * (i + 1)};
                int best = 1 << 30;
                for (int dx = 0; dx <= 1; ++dx)
                    for (int dy = 0; dy <= 1; ++dy) best = std::min(best, Mismatch(img, ref, at, dx, dy));
                EXPECT_EQ(best, 0) << "the line at +(" << offsets[i].x << ", " << offsets[i].y
                                   << ") is not the whole-pixel line moved";
            }
        }
}

}  // namespace
