// Draws a small scene in a real window and checks the screenshot. Needs an X
// display: without one, the test runs itself again under its own Xvfb.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <filesystem>

#include "platform/core/SceneObject.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/CircleShape.h"
#include "platform/graphics/PolygonShape.h"
#include "platform/graphics/RoundedRectShape.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/WorldRenderer.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Window.h"
#include "tests/support/TestEngine.h"
#include "tests/support/UnderXvfb.h"

using namespace engine;

namespace {

// Reads a PNG as tightly packed RGBA bytes, whatever format the file has. A failure gives an empty
// image, which the size checks in the test then catch.
Image ReadPng(const std::string& path) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) return {};
    // Set between the two calls: the first fills in the file's own format, and the second converts
    // to the one found here.
    png.format = PNG_FORMAT_RGBA;
    Image out(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, out.rgba.data(), 0, nullptr)) return {};
    return out;
}

bool Near(Color a, Color b, float eps = 0.03f) {
    return std::abs(a.r - b.r) <= eps && std::abs(a.g - b.g) <= eps && std::abs(a.b - b.b) <= eps;
}

class WindowDrawTest : public zan::testing::EngineTest {};

TEST_F(WindowDrawTest, ShapesInAWindowEndUpInTheScreenshot) {
    if (!zan::testing::HaveDisplay()) {
        // With the flag set this is already the inner run, so a missing display fails here instead
        // of starting yet another run.
        ASSERT_EQ(std::getenv(zan::testing::UnderXvfbFlag), nullptr) << "no display even under xvfb-run";
        int rc = zan::testing::RunSelfUnderXvfb();
        ASSERT_NE(rc, -1) << "xvfb-run could not be started (scripts/setup.sh installs xvfb)";
        EXPECT_EQ(rc, 0) << "the window test failed under Xvfb";
        return;
    }
    // Has to come before the Window is made, since SDL reads the variable when it starts its
    // video.
    unsetenv("SDL_VIDEODRIVER");  // the real X11 driver, not a window-less one
    Window window;  // the default portrait window
    Renderer& r = window.GetRenderer();
    ASSERT_EQ(r.OutputSize(), (SizeI{540, 960}));
    RenderContext ctx(r);
    WorldRenderer::Install(ctx);
    ctx.AttachTo(Eng());

    const Color sky{0.1f, 0.12f, 0.3f, 1}, red{0.9f, 0.1f, 0.1f, 1}, green{0.1f, 0.8f, 0.2f, 1};
    auto& cam = SceneObject::Create("Camera").AddComponent<Camera>();
    cam.GetTransform().SetPosition({0, 0, -10});
    cam.SetBackground(sky);
    auto& ball = SceneObject::Create("Ball").AddComponent<CircleShape>();
    ball.SetRadius(1.5f);
    ball.SetColor(red);
    ball.GetTransform().SetPosition({0, 2, 0});
    auto& button = SceneObject::Create("Button").AddComponent<RoundedRectShape>();
    button.SetSize({4, 1.2f});
    button.SetCornerRadius(0.4f);
    button.SetColor(green);
    button.GetTransform().SetPosition({0, -2.5f, 0});
    auto& glow = SceneObject::Create("Glow").AddComponent<CircleShape>();
    glow.SetGradient(Gradient::Radial(Color::White(), {1, 1, 0, 1}));
    glow.GetTransform().SetPosition({-2, 0, 1});
    auto& spike = SceneObject::Create("Spike").AddComponent<PolygonShape>();
    // The outline turns inward at its third point, so it is concave and cannot be filled as one
    // convex polygon. No pixel below is checked for it.
    spike.SetPoints({{0, 0}, {1, 0}, {0.5f, 0.3f}, {0.5f, 1.5f}});
    spike.GetTransform().SetPosition({1.5f, -0.5f, 0});

    // A portrait made from its own little tree, shown as a sprite.
    auto portraitRoot = std::make_unique<SceneObject>("Portrait");
    auto& face = portraitRoot->AddComponent<CircleShape>();
    face.SetColor({0, 0.6f, 1, 1});
    // The tree is in no scene, so the world pass does not draw it; its picture reaches the window
    // through the card. The aspect of 1 matches the square 64 by 64 target.
    TexturePtr portrait = WorldRenderer::RenderToTexture(r, *portraitRoot, WorldRenderer::FramingPose(*portraitRoot, 1),
                                                         {64, 64});
    ASSERT_TRUE(portrait);
    auto& card = SceneObject::Create("Card").AddComponent<Sprite>();
    card.SetTexture(portrait);
    card.GetTransform().SetPosition({2.2f, 0.2f, 0});

    FontPtr font = r.GetFont("default", 32);
    ctx.AddPass(RenderOrder::UI, "label", [&](Renderer& rr) { rr.DrawText(*font, "生命值 100", {20, 20}, Color::White()); });

    zan::testing::TempDir dir;
    std::string shot = dir.Path() + "/shot.png";
    bool written = false;
    // Runs during Frames below, so what it captures must still be alive then. The flag stays false
    // both when no frame is captured and when the file cannot be written.
    ctx.CaptureNextFrame([&](const Image& img) { written = WritePng(img, shot); });
    Frames(2);
    ASSERT_TRUE(written);
    // Copied before the pixel checks, so the picture is there to look at even when they fail.
    if (const char* keep = std::getenv("ZAN_KEEP_SCREENSHOT")) std::filesystem::copy_file(shot, keep,
        std::filesystem::copy_options::overwrite_existing);

    Image img = ReadPng(shot);
    ASSERT_EQ(img.width, 540);
    ASSERT_EQ(img.height, 960);
    // Gives the pixel that shows a world point. The point must lie within the camera's clip range,
    // where WorldToScreen has a value.
    auto at = [&](Vec3 world) {
        auto s = cam.WorldToScreen(world);
        return img.At(static_cast<int>(s->x), static_cast<int>(s->y));
    };
    EXPECT_TRUE(Near(img.At(5, 950), sky));
    EXPECT_TRUE(Near(at({0, 2, 0}), red));
    EXPECT_TRUE(Near(at({0, -2.5f, 0}), green));
    // Right of the centre but still on the button: it reaches from x = -2 to 2, and its rounded
    // corners begin at 2 - 0.4 = 1.6.
    EXPECT_TRUE(Near(at({1.5f, -2.5f, 0}), green));
    EXPECT_TRUE(Near(at({2.2f, 0.2f, 0}), {0, 0.6f, 1}));  // the portrait's face on the card
    Color glowCentre = at({-2, 0, 1});
    // Blue tells the middle from the rim: it is 1 in white, 0 in the yellow edge and 0.3 in the
    // sky.
    EXPECT_GT(glowCentre.b, 0.8f);  // white middle of the radial gradient
    int white = 0;
    // Counts bright pixels in the label's first line instead of matching glyphs, whose edges are
    // blended. Red and blue must both be high, which rules out the sky (0.1, 0.3) and the red ball
    // (0.9, 0.1).
    for (int y = 20; y < 20 + font->LineHeight(); ++y)
        for (int x = 20; x < 260; ++x) white += img.At(x, y).r > 0.8f && img.At(x, y).b > 0.8f;
    EXPECT_GT(white, 100);  // the label was drawn over the world
}

}  // namespace
