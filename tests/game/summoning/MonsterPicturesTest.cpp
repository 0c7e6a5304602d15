/*
 * Loads monster pictures through a renderer that records what it is given, then judges the result
 * by the recorded vertices and the number of calls instead of by pixels. The sample template has a
 * red body and a green upgrade part, so colour tells which parts were drawn.
 */
#include "game/summoning/MonsterPictures.h"

#include <gtest/gtest.h>

#include "platform/content/Content.h"
#include "tests/platform/graphics/RecordingRenderer.h"
#include "tests/support/TestEngine.h"

namespace {

class MonsterPicturesTest : public zan::testing::EngineTest {
protected:
    MonsterPicturesTest() {
        engine::Content::SetRoot(ZAN_SOURCE_DIR "/tests/game/summoning/data");
        // The content cache and the pictures are static state that outlives a test. Both are
        // emptied here and again in the destructor, so a picture kept by one test cannot answer a
        // load in the next.
        engine::Content::ClearCache();
        MonsterPictures::Clear();
    }
    ~MonsterPicturesTest() override {
        MonsterPictures::Clear();
        engine::Content::SetRoot("");
        engine::Content::ClearCache();
    }
    // Vertices mostly red (the body) or mostly green (the crown).
    long Reddish() {
        long n = 0;
        // Each comparison adds 1 or 0. A vertex with red 0.6 and green 0.2 counts here, while one
        // with red 0.6 and green 0.4 counts in neither tally.
        for (const auto& v : renderer.AllVertices()) n += v.color.r > 0.5f && v.color.g < 0.3f;
        return n;
    }
    long Greenish() {
        long n = 0;
        for (const auto& v : renderer.AllVertices()) n += v.color.g > 0.5f && v.color.r < 0.3f;
        return n;
    }
    zan::testing::RecordingRenderer renderer;
};

TEST_F(MonsterPicturesTest, ATemplateIsDrawnOnceFramedInThePictureWithoutItsUpgradeParts) {
    engine::TexturePtr picture = MonsterPictures::Load(renderer, "templates/Blob");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), MonsterPictures::Size);
    EXPECT_GT(Reddish(), 0) << "the body is drawn";
    EXPECT_EQ(Greenish(), 0) << "an upgrade part is not";
    for (const auto& v : renderer.AllVertices()) {
        // Framed: the body (off the template's origin) fills the picture
        // without leaving it.
        EXPECT_GE(v.position.x, -0.5f);
        // Half a pixel of slack on each side absorbs rounding at the edge of the picture.
        EXPECT_LE(v.position.x, MonsterPictures::Size + 0.5f);
        EXPECT_GE(v.position.y, -0.5f);
        EXPECT_LE(v.position.y, MonsterPictures::Size + 0.5f);
    }
    // Taken before the second load, because an equal pointer alone would not rule out that the
    // picture was drawn again into the same texture.
    const std::size_t drawn = renderer.calls.size();
    EXPECT_EQ(MonsterPictures::Load(renderer, "templates/Blob"), picture) << "kept for the next card";
    EXPECT_EQ(renderer.calls.size(), drawn) << "not drawn again";
}

TEST_F(MonsterPicturesTest, AMissingTemplateOrEmptyPathGivesNoPicture) {
    EXPECT_FALSE(MonsterPictures::Load(renderer, ""));
    EXPECT_FALSE(MonsterPictures::Load(renderer, "templates/Nobody"));
    EXPECT_FALSE(MonsterPictures::Load(renderer, "pictures/Missing.bmp"));
}

}  // namespace
