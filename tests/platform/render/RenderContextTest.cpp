/*
 * Tests the object that runs named drawing passes over a renderer, using the null renderer so that
 * no window is needed. A frame runs the passes by order number, with ties in the order added, and
 * a pass that throws does not stop the ones after it. Attached to an engine, the context draws
 * once per engine frame until it is detached or destroyed. The last test covers the null renderer
 * itself, which tracks sizes, targets, clip and counts without producing pixels.
 */
#include "platform/render/RenderContext.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/render/NullRenderer.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

class RenderContextTest : public zan::testing::EngineTest {
protected:
    NullRenderer renderer;
};

TEST_F(RenderContextTest, PassesRunByOrderThenInTheOrderAdded) {
    RenderContext ctx(renderer);
    std::vector<std::string> ran;
    // Added out of order on purpose: the world pass must still run before this one, while "ui2",
    // with an equal order number, stays behind it.
    ctx.AddPass(RenderOrder::UI, "ui", [&](Renderer&) { ran.push_back("ui"); });
    ctx.AddPass(RenderOrder::World, "world", [&](Renderer&) { ran.push_back("world"); });
    auto overlay = ctx.AddPass(RenderOrder::Overlay, "overlay", [&](Renderer&) { ran.push_back("overlay"); });
    ctx.AddPass(RenderOrder::UI, "ui2", [&](Renderer&) { ran.push_back("ui2"); });
    EXPECT_EQ(ctx.PassNames(), (std::vector<std::string>{"world", "ui", "ui2", "overlay"}));
    ctx.RenderFrame();
    EXPECT_EQ(ran, (std::vector<std::string>{"world", "ui", "ui2", "overlay"}));

    ctx.RemovePass(overlay);
    ctx.RemovePass(overlay);  // twice: ignored
    ran.clear();
    ctx.RenderFrame();
    EXPECT_EQ(ran, (std::vector<std::string>{"world", "ui", "ui2"}));
}

TEST_F(RenderContextTest, AFailingPassIsLoggedAndTheFrameGoesOn) {
    RenderContext ctx(renderer);
    auto target = renderer.CreateRenderTarget(4, 4);
    bool later = false;
    ctx.AddPass(0, "broken", [&](Renderer& r) {
        // Leaves the target set when it throws. The context has to restore the screen, or the next
        // pass would draw into the wrong surface.
        r.SetRenderTarget(target);
        throw std::runtime_error("boom");
    });
    ctx.AddPass(1, "after", [&](Renderer& r) {
        later = true;
        EXPECT_EQ(r.RenderTarget(), nullptr);  // the broken pass's target was taken back
    });
    LogCapture log;
    ctx.RenderFrame();
    EXPECT_TRUE(later);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Render pass \"broken\" failed: boom"));
}

TEST_F(RenderContextTest, DrawsEveryEngineFrameWhileAttachedAndIsCurrentWhileAlive) {
    EXPECT_EQ(RenderContext::Current(), nullptr);
    EXPECT_EQ(RenderContext::CurrentRenderer().BackendName(), "null");  // a fallback for headless code
    int frames = 0;
    {
        RenderContext ctx(renderer);
        EXPECT_EQ(RenderContext::Current(), &ctx);
        EXPECT_EQ(&RenderContext::CurrentRenderer(), &renderer);
        ctx.AddPass(0, "count", [&](Renderer&) { ++frames; });
        ctx.AttachTo(Eng());
        // The context draws as part of the engine's frame; the test never calls RenderFrame here.
        Frames(3);
        EXPECT_EQ(frames, 3);
        bool captured = false;
        // The callback runs even though there are no pixels to deliver. The image it gets is
        // empty, which is what makes captured true.
        ctx.CaptureNextFrame([&](const Image& img) { captured = img.Empty(); });  // no pixels headless
        Frames(1);
        EXPECT_TRUE(captured);
        ctx.Detach();
        Frames(2);
        // Three frames plus the one captured make 4; the two after Detach add none.
        EXPECT_EQ(frames, 4);
        // Attached again so that the scope ends with a live hook; the destructor must remove it,
        // or the frames below would call into a dead context.
        ctx.AttachTo(Eng());
    }
    Frames(2);  // gone: its hook went with it
    EXPECT_EQ(frames, 4);
    EXPECT_EQ(RenderContext::Current(), nullptr);
}

TEST(NullRendererTest, KeepsSizesTargetsAndCounts) {
    NullRenderer r({300, 600});
    EXPECT_TRUE(r.IsHeadless());
    auto target = r.CreateRenderTarget(64, 32);
    ASSERT_TRUE(target);
    r.SetRenderTarget(target);
    EXPECT_EQ(r.OutputSize(), (SizeI{64, 32}));
    EXPECT_EQ(r.ScreenSize(), (SizeI{300, 600}));
    r.SetClipRect(RectI{1, 2, 3, 4});
    r.SetRenderTarget(nullptr);
    EXPECT_FALSE(r.ClipRect().has_value());  // reset on every switch
    r.FillRect({0, 0, 10, 10}, Color::White());
    // A rectangle counts as two triangles, and Present starts the count again for the next frame.
    EXPECT_EQ(r.Stats().triangles, 2);
    r.Present();
    EXPECT_EQ(r.Stats().triangles, 0);

    LogCapture log;
    EXPECT_EQ(r.CreateRenderTarget(0, 5), nullptr);
    EXPECT_EQ(r.CreateTexture(Image()), nullptr);
    EXPECT_EQ(r.LoadTexture("/no/such/picture.bmp"), nullptr);
    auto plain = r.CreateTexture(Image(2, 2));
    r.SetRenderTarget(plain);  // not a render target: refused
    EXPECT_EQ(r.RenderTarget(), nullptr);
    // The four refused calls account for these: a target of zero width, a texture from an empty
    // image, a missing file, and a plain texture used as a target.
    EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 4u);
}

}  // namespace
