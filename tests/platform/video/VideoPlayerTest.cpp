/*
 * Plays a three-frame clip through VideoPlayer and checks when decoded frames become textures.
 * RecordingRenderer stands in for the real renderer and keeps a copy of each image it is asked to
 * turn into a texture, so the tests can count them and look at their pixels. Time is advanced by
 * the engine and drawing is called by hand, which keeps the two apart.
 */
#include "platform/video/VideoPlayer.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/render/NullRenderer.h"
#include "platform/video/VideoClip.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

// Keeps the images textures are made from.
class RecordingRenderer : public NullRenderer {
public:
    // The copy is stored before the call goes on to the base class, which still supplies the
    // texture the player receives.
    TexturePtr CreateTexture(const Image& image) override {
        images.push_back(image);
        return NullRenderer::CreateTexture(image);
    }
    std::vector<Image> images;
};

class VideoPlayerTest : public zan::testing::EngineTest {
protected:
    // Red, green, blue at 10 frames per second.
    std::string MakeClip() {
        // Three frames at 10 per second last 0.3 s. The encoder is destroyed on return, before a
        // caller can open the path.
        const std::string path = DataDir() + "/rgb.ogv";
        VideoEncoder encoder(path, 32, 32, 10, 48);
        for (Color c : {Color(1, 0, 0), Color(0, 1, 0), Color(0, 0, 1)}) encoder.AddFrame(Image(32, 32, c));
        return path;
    }
    static void Draw(VideoPlayer& player, Renderer& renderer) { player.Draw(renderer, {{0, 0, 32, 32}, 1}); }
};

TEST_F(VideoPlayerTest, PicturesAreMadeWhenDrawnAndTheLastFrameStaysAfterTheEnd) {
    auto& o = SceneObject::Create("Video");
    VideoPlayer& player = o.AddComponent<VideoPlayer>();
    player._clip = MakeClip();
    int ends = 0;
    auto ended = player.EndReached().Add([&](VideoPlayer&) { ++ends; });
    RecordingRenderer renderer;

    player.Play();
    ASSERT_TRUE(player.IsPlaying());
    Draw(player, renderer);
    ASSERT_EQ(renderer.images.size(), 1u);
    EXPECT_GT(renderer.images[0].At(16, 16).r, 0.8f) << "the first frame shows at once";

    // The clip plays out with nothing drawn: no picture is made meanwhile,
    // and it ends at the same time as a drawn one would.
    Seconds(0.25);
    // At 0.25 s the third frame is still running; the next 0.1 s brings the time to 0.35, past the
    // end at 0.3.
    EXPECT_TRUE(player.IsPlaying());
    Seconds(0.1);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(renderer.images.size(), 1u);

    // Green and blue both went by undrawn, yet one image is added, not two: green is skipped and
    // blue is the picture made.
    Draw(player, renderer);
    ASSERT_EQ(renderer.images.size(), 2u);
    EXPECT_GT(renderer.images[1].At(16, 16).b, 0.8f) << "the last frame decoded is the one left on show";
    Draw(player, renderer);
    EXPECT_EQ(renderer.images.size(), 2u) << "nothing new to show: no new picture";
}

TEST_F(VideoPlayerTest, AdvanceThenPictureGivesTheFramesNextFrameGives) {
    const std::string path = MakeClip();
    std::string problem;
    // Two readers of the same file, one for each way of reading, so that neither moves the other's
    // position.
    auto a = VideoClip::Open(path, problem), b = VideoClip::Open(path, problem);
    ASSERT_TRUE(a && b) << problem;
    Image viaNext, viaPicture;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(a->NextFrame(viaNext));
        // Advance moves on without filling an image; Picture then delivers the frame reached. The
        // raw pixels must match exactly, with no tolerance.
        ASSERT_TRUE(b->Advance());
        b->Picture(viaPicture);
        EXPECT_EQ(viaNext.rgba, viaPicture.rgba) << "frame " << i;
    }
    EXPECT_FALSE(a->NextFrame(viaNext));
    EXPECT_FALSE(b->Advance());
}

}  // namespace
