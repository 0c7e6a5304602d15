#include "platform/render/Font.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/NullRenderer.h"

using namespace engine;

namespace {

TEST(FontTest, MeasuresLatinAndChineseTextWithTheDefaultFace) {
    NullRenderer r;
    FontPtr f = r.GetFont("default", 24);
    ASSERT_TRUE(f->Valid()) << "the default font file is missing: " << Font::DefaultPath();
    EXPECT_EQ(r.GetFont(Font::DefaultPath(), 24), f);  // the cache hands out one font per file and size
    EXPECT_NE(r.GetFont("default", 25), f);

    Vec2 hp = f->MeasureLine("HP");
    Vec2 cjk = f->MeasureLine("生命值");
    Vec2 cjk2 = f->MeasureLine("生命值攻击力");
    EXPECT_GT(hp.x, 0);
    // Wide glyphs are roughly one em each: the text engine found them in the face.
    EXPECT_NEAR(cjk.x, 3 * 24, 8);
    EXPECT_NEAR(cjk2.x, 2 * cjk.x, 2);
    EXPECT_GE(hp.y, 24);

    Vec2 two = f->Measure("生命值\nHP");
    EXPECT_EQ(two.x, cjk.x);
    EXPECT_EQ(two.y, 2.0f * f->LineHeight());
    EXPECT_EQ(f->MeasureLine("").x, 0);
}

TEST(FontTest, AMissingFontFileGivesEstimatesAndOneWarningPerRun) {
    auto run = std::make_unique<Engine>();
    LogCapture log;
    Font a("/no/such/font.ttf", 20);
    Font b("/no/such/font.ttf", 30);
    EXPECT_FALSE(a.Valid());
    EXPECT_EQ(log.Count("Cannot open the font /no/such/font.ttf"), 1);
    // A new run reports it again: the list of reported files ends with its engine.
    run.reset();
    run = std::make_unique<Engine>();
    Font c("/no/such/font.ttf", 20);
    EXPECT_EQ(log.Count("Cannot open the font /no/such/font.ttf"), 2);
    EXPECT_GT(a.MeasureLine("abc").x, 0);
    EXPECT_GT(a.MeasureLine("攻击力").x, a.MeasureLine("abc").x);  // wide glyphs count wider
    EXPECT_GT(b.LineHeight(), a.LineHeight());
}

}  // namespace
