/*
 * Round-trips small clips through VideoEncoder and VideoClip, then repeats the reading with files
 * that are missing, foreign, too large, cut or damaged. Each clip is encoded inside its own block,
 * so the encoder is gone before the file is read back. Opening reports failure through a null clip
 * and a problem text, while trouble met after opening shows as an early end and in Damage().
 */
#include "platform/video/VideoClip.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/io/Storage.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

class VideoClipTest : public zan::testing::EngineTest {};

TEST_F(VideoClipTest, FramesComeBackInOrderWithTheirSizeRateAndColours) {
    const std::string path = DataDir() + "/clip.ogv";
    const Color colours[] = {Color(1, 0, 0), Color(0, 1, 0), Color(0, 0, 1), Color(1, 1, 1), Color(0, 0, 0)};
    {
        // In blocks of 16 this picture needs 48x32, so the reader has to give back 40x24 and not
        // the padded size.
        VideoEncoder encoder(path, 40, 24, 12, 48);  // not a multiple of 16: the picture is cropped back
        for (Color c : colours) encoder.AddFrame(Image(40, 24, c));
    }
    std::string problem;
    auto clip = VideoClip::Open(path, problem);
    ASSERT_TRUE(clip) << problem;
    EXPECT_EQ(clip->Width(), 40);
    EXPECT_EQ(clip->Height(), 24);
    EXPECT_DOUBLE_EQ(clip->FramesPerSecond(), 12);
    Image frame;
    for (Color expected : colours) {
        ASSERT_TRUE(clip->NextFrame(frame));
        // The middle pixel of a plain frame is compared with a tolerance of 0.08, about 20 steps
        // of 255, because the encoding does not keep colours exactly.
        const Color got = frame.At(20, 12);
        EXPECT_NEAR(got.r, expected.r, 0.08);
        EXPECT_NEAR(got.g, expected.g, 0.08);
        EXPECT_NEAR(got.b, expected.b, 0.08);
    }
    EXPECT_FALSE(clip->NextFrame(frame));
    EXPECT_FALSE(clip->NextFrame(frame)) << "the end stays the end";
}

TEST_F(VideoClipTest, MissingEmptyForeignOrOversizedFilesDoNotOpen) {
    Storage::WriteAllText(DataDir() + "/empty.ogv", "");
    Storage::WriteAllText(DataDir() + "/text.ogv", std::string(5000, 'x'));
    {
        // Just the width is over the limit, by two; one side too long must be enough to refuse a
        // clip that was encoded in the normal way.
        VideoEncoder wide(DataDir() + "/wide.ogv", VideoClip::MaxSide + 2, 2, 10, 10);
        wide.AddFrame(Image(VideoClip::MaxSide + 2, 2));
    }
    for (const char* name : {"/missing.ogv", "/empty.ogv", "/text.ogv", "/wide.ogv"}) {
        SCOPED_TRACE(name);
        std::string problem;
        EXPECT_EQ(VideoClip::Open(DataDir() + name, problem), nullptr);
        EXPECT_FALSE(problem.empty());
    }
}

TEST_F(VideoClipTest, AClipCutShortEndsEarlyWithoutFailing) {
    const std::string path = DataDir() + "/cut.ogv";
    {
        VideoEncoder encoder(path, 32, 32, 10, 30);
        unsigned noise = 1;  // busy frames, so the frames and not the headers fill the file
        for (int i = 0; i < 30; ++i) {
            Image image(32, 32);
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x) {
                    // Unsigned arithmetic wraps, so the sequence is the same on every run. From
                    // the seed 1 the first value is 1103527590; shifted right by 16 that is 16838,
                    // whose low eight bits are 198, giving a red of about 0.78.
                    noise = noise * 1103515245u + 12345u;
                    image.Set(x, y, Color((noise >> 16 & 255) / 255.0f, 0.5f, 0.2f));
                }
            encoder.AddFrame(image);
        }
    }
    const std::string whole = Storage::ReadAllText(path);
    // The headers stand at the front, so the first half still opens. The checks below need some
    // frames, but fewer than the 30 written.
    Storage::WriteAllText(path, whole.substr(0, whole.size() / 2));
    std::string problem;
    auto clip = VideoClip::Open(path, problem);
    ASSERT_TRUE(clip) << problem;
    Image frame;
    int frames = 0;
    while (clip->NextFrame(frame)) ++frames;
    EXPECT_GT(frames, 0);
    EXPECT_LT(frames, 30);
}

// A clip cut short, or with bytes of no stream inside it, plays what it can
// and says what it met; a whole clip says nothing.
TEST_F(VideoClipTest, ACutOrDamagedClipPlaysWhatItCanAndSaysWhy) {
    const std::string whole = DataDir() + "/whole.ogv";
    {
        // Busy pictures, so the clip spans many pages.
        VideoEncoder encoder(whole, 64, 64, 12, 60);
        // The frame number shifts the pattern, so successive pictures differ: the red of pixel (0,
        // 0) is 0 in frame 0 and 31/97 in frame 1.
        for (int i = 0; i < 48; ++i) {
            Image image(64, 64, Color(0, 0, 0));
            for (int y = 0; y < 64; ++y)
                for (int x = 0; x < 64; ++x)
                    image.Set(x, y, Color(((x * 7 + y * 13 + i * 31) % 97) / 97.0f, ((x * y + i) % 53) / 53.0f, 0.3f));
            encoder.AddFrame(image);
        }
    }
    const std::string bytes = Storage::ReadAllText(whole);
    // The text is the full content of the file to write. The damage is a phrase the report must
    // contain, and an empty one means the report must be empty.
    struct Case {
        const char* name;
        std::string text;
        const char* damage;
    };
    // The garbage case loses nothing of the clip: 3000 foreign bytes are pushed in at the middle
    // and the second half follows them.
    const Case cases[] = {
        {"whole", bytes, ""},
        {"cut", bytes.substr(0, bytes.size() * 2 / 3), "cut short"},
        {"garbage", bytes.substr(0, bytes.size() / 2) + std::string(3000, 'x') + bytes.substr(bytes.size() / 2),
         "no part of a stream"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = DataDir() + "/" + c.name + ".ogv";
        Storage::WriteAllText(path, c.text);
        std::string problem;
        auto clip = VideoClip::Open(path, problem);
        ASSERT_TRUE(clip) << problem;
        Image frame;
        int frames = 0;
        while (clip->NextFrame(frame)) ++frames;
        EXPECT_GT(frames, 0);
        // A first character of zero marks the empty phrase. The report is read after the loop has
        // reached the end, once the damage has been passed.
        if (*c.damage)
            EXPECT_NE(clip->Damage().find(c.damage), std::string::npos) << clip->Damage();
        else
            EXPECT_EQ(clip->Damage(), "");
    }
}

}  // namespace
