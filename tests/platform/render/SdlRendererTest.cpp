// A window's renderer drawing for real, on SDL's window-less driver, so
// these pixel checks run on any machine. A software window draws with our
// own rasteriser (RasterRenderer) and presents through SDL.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>

#include "platform/render/Window.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

// Alpha is left out. The default tolerance is about five steps of 255, enough for a half that was
// rounded to 128.
bool Near(Color a, Color b, float eps = 0.02f) {
    return std::abs(a.r - b.r) <= eps && std::abs(a.g - b.g) <= eps && std::abs(a.b - b.b) <= eps;
}

// A 32-bit uncompressed BMP, bottom-up rows, BGRA.
void WriteBmp(const std::string& path, int w, int h, Color c) {
    // The bytes go out in the machine's own order, which is the little-endian one BMP wants only
    // on a little-endian machine.
    auto u32 = [](std::ofstream& o, std::uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::ofstream& o, std::uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
    std::ofstream o(path, std::ios::binary);
    o.write("BM", 2);
    // The headers take 14 + 40 = 54 bytes, which is also the offset of the pixels written below.
    // Four bytes a pixel need no row padding: 4x4 gives 54 + 64 = 118.
    u32(o, static_cast<std::uint32_t>(54 + w * h * 4));
    u32(o, 0);
    u32(o, 54);
    u32(o, 40);
    u32(o, static_cast<std::uint32_t>(w));
    u32(o, static_cast<std::uint32_t>(h));
    u16(o, 1);
    u16(o, 32);
    // The last 24 bytes of the 40-byte header: compression (0 is none), image size, two
    // resolutions and two palette counts, for which zero will do.
    for (int i = 0; i < 6; ++i) u32(o, 0);
    // Through unsigned bytes: 255.0f does not fit a (signed) char, and an
    // optimiser folding that conversion makes 127 of it.
    auto byte = [](float v) { return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    for (int i = 0; i < w * h; ++i) {
        const unsigned char px[4] = {byte(c.b), byte(c.g), byte(c.r), 255};
        o.write(reinterpret_cast<const char*>(px), 4);
    }
}

class SdlRendererTest : public zan::testing::EngineTest {
protected:
    SdlRendererTest() {
        // SDL picks its video driver when video starts, so this has to be set before the window is
        // made.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        WindowSettings s;
        s.width = 200;
        s.height = 320;
        s.software = true;
        s.vsync = false;
        window = std::make_unique<Window>(s);
    }
    ~SdlRendererTest() override {
        // The window goes while its driver is still selected; clearing the variable then keeps the
        // dummy driver from later tests in the process.
        window.reset();
        unsetenv("SDL_VIDEODRIVER");
    }
    Image Frame() {
        Image img;
        // EXPECT because ASSERT cannot be used in a function that returns a value. The tests call
        // this before Present, since SDL does not promise that the drawn frame outlives it.
        EXPECT_TRUE(R().ReadPixels(img));
        return img;
    }
    Renderer& R() { return window->GetRenderer(); }
    std::unique_ptr<Window> window;
};

TEST_F(SdlRendererTest, FillsTrianglesWithVertexColoursInsideTheClip) {
    EXPECT_FALSE(R().IsHeadless());
    EXPECT_EQ(R().OutputSize(), (SizeI{200, 320}));
    R().Clear(Color::Black());
    R().FillRect({10, 10, 50, 50}, {1, 0, 0, 1});
    R().SetClipRect(RectI{100, 0, 50, 320});
    R().FillRect({80, 100, 100, 40}, {0, 0, 1, 1});  // only x 100..150 survives
    R().SetClipRect(std::nullopt);
    const Vertex tri[3] = {{{0, 300}, {1, 0, 0, 1}}, {{200, 300}, {0, 1, 0, 1}}, {{100, 200}, {0, 0, 1, 1}}};
    R().DrawTriangles(tri);
    R().FillRect({150, 10, 40, 40}, {1, 1, 1, 0.5f});  // see-through: blended over black
    Image img = Frame();
    EXPECT_TRUE(Near(img.At(170, 30), {0.5f, 0.5f, 0.5f}));
    EXPECT_TRUE(Near(img.At(30, 30), {1, 0, 0}));
    EXPECT_TRUE(Near(img.At(5, 5), {0, 0, 0}));
    EXPECT_TRUE(Near(img.At(120, 120), {0, 0, 1}));
    EXPECT_TRUE(Near(img.At(90, 120), {0, 0, 0}));   // clipped away
    EXPECT_TRUE(Near(img.At(160, 120), {0, 0, 0}));  // clipped away
    // The triangle rises from y 300 to 200, so at 270 blue weighs 0.3, and red and green share the
    // rest at 0.35 each.
    Color mid = img.At(100, 270);  // inside the triangle: a mix of all three corners
    EXPECT_GT(mid.r, 0.1f);
    EXPECT_GT(mid.g, 0.1f);
    EXPECT_GT(mid.b, 0.1f);
    EXPECT_GE(R().Stats().drawCalls, 3);
    R().Present();
}

TEST_F(SdlRendererTest, DrawsIntoRenderTargetsAndWithTextures) {
    zan::testing::TempDir dir;
    WriteBmp(dir.Path() + "/pic.bmp", 4, 4, {1, 1, 0});
    TexturePtr pic = R().LoadTexture(dir.Path() + "/pic.bmp");
    ASSERT_TRUE(pic);
    EXPECT_EQ(pic->Width(), 4);
    TexturePtr target = R().CreateRenderTarget(40, 40);
    ASSERT_TRUE(target);

    // From here OutputSize and ReadPixels mean the target, while ScreenSize still gives the
    // window.
    R().SetRenderTarget(target);
    EXPECT_EQ(R().OutputSize(), (SizeI{40, 40}));
    EXPECT_EQ(R().ScreenSize(), (SizeI{200, 320}));
    R().FillRect({0, 0, 20, 40}, {0, 1, 0, 1});  // left half green, right half stays transparent
    Image inside;
    ASSERT_TRUE(R().ReadPixels(inside));
    EXPECT_EQ(inside.width, 40);
    EXPECT_TRUE(Near(inside.At(5, 5), {0, 1, 0}));
    // Nothing cleared the target, so this also checks that a new one starts transparent.
    EXPECT_LT(inside.At(30, 5).a, 0.05f);
    R().SetRenderTarget(nullptr);

    R().Clear({0.2f, 0.2f, 0.2f, 1});
    // Stretched to twice its size: the green half covers x 100 to 140, and (170, 150) falls on the
    // target's untouched texel (35, 25).
    R().DrawTexture(*target, {100, 100, 80, 80});
    R().DrawTexture(*pic, {0, 0, 40, 40}, {1, 1, 1, 1});
    Image img = Frame();
    EXPECT_TRUE(Near(img.At(110, 150), {0, 1, 0}));
    EXPECT_TRUE(Near(img.At(170, 150), {0.2f, 0.2f, 0.2f}));  // transparent half shows the background
    EXPECT_TRUE(Near(img.At(20, 20), {1, 1, 0}));
    R().Present();
}

TEST_F(SdlRendererTest, DrawsTextInsideItsMeasuredBox) {
    FontPtr font = R().GetFont("default", 28);
    ASSERT_TRUE(font->Valid());
    const std::string text = "攻击力 42";
    Vec2 size = font->Measure(text);
    R().Clear(Color::Black());
    R().DrawText(*font, text, {20, 40}, {1, 1, 1, 1});
    Image img = Frame();
    int inside = 0, outside = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            // Half brightness is the limit, so the faint edge of a smoothed glyph does not count
            // on either side.
            bool lit = img.At(x, y).r > 0.5f;
            bool inBox = x >= 20 && x < 20 + size.x && y >= 40 && y < 40 + size.y;
            (inBox ? inside : outside) += lit;
        }
    EXPECT_GT(inside, 100);  // glyphs were drawn, the Chinese ones included
    EXPECT_EQ(outside, 0);

    TexturePtr label = R().MakeTextTexture(*font, text);
    ASSERT_TRUE(label);
    // The texture is as wide as the measured text with any fraction cut off.
    EXPECT_EQ(label->Width(), static_cast<int>(size.x));
    R().Clear(Color::Black());
    R().DrawTexture(*label, {0, 200, static_cast<float>(label->Width()), static_cast<float>(label->Height())},
                    {0, 1, 0, 1});
    img = Frame();
    int green = 0;
    // White glyphs times a green tint keep green and lose red; the red limit rules out glyphs
    // drawn without the tint.
    for (int y = 200; y < 200 + label->Height(); ++y)
        for (int x = 0; x < label->Width(); ++x) green += img.At(x, y).g > 0.5f && img.At(x, y).r < 0.2f;
    EXPECT_GT(green, 100);  // the tint colours the white glyphs
    R().Present();
}

}  // namespace
