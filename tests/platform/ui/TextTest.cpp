/*
 * Checks how a text is broken into lines, placed, scaled, translated and searched for links,
 * mostly by asking for its layout and not by looking at pixels. LayOut takes a rectangle and a
 * scale and returns the font used and the lines, each with its width, its position and its range
 * in the shown text. Widths depend on the fonts, so the tests compare with measured widths or with
 * the box instead of fixed numbers. Problems reports what does not fit or cannot be drawn.
 */
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include "platform/content/Content.h"
#include "platform/io/Storage.h"
#include "platform/locale/LocaleTypes.h"
#include "platform/locale/Localization.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/RenderContext.h"
#include "tests/platform/ui/UIFixture.h"
#include "tests/support/ScratchContent.h"

using namespace engine;

namespace zan::testing {
namespace {

class TextTest : public UIFixture {
protected:
    // Each call makes a canvas of its own, so several texts in one test do not affect each other.
    // The size of 24 is what later expectations are worked out from.
    Text& MakeText(const std::string& s, Vec2 size, TextAlignment a = TextAlignment::UpperLeft) {
        auto& t = MakeElement("T", MakeCanvas(), {0, 0}, size).AddComponent<Text>();
        t.SetText(s);
        t.SetAlignment(a);
        t.SetFontSize(24);
        return t;
    }
    // The second value is the canvas scale; 1 keeps the font at the size that was set.
    static UIDrawArgs Args(RectF r) { return {r, 1}; }
    // `begin` and `end` are byte offsets, with `end` just past the line.
    static std::string LineText(const Text& t, const Text::Line& l) { return t.ShownText().substr(l.begin, l.end - l.begin); }
};

TEST_F(TextTest, CjkGlyphsComeFromTheDefaultFont) {
    FontPtr font = RenderContext::CurrentRenderer().GetFont("default", 24);
    ASSERT_TRUE(font->Valid()) << "missing " << Font::DefaultPath();
    // Three characters, each at least half as wide as the font size of 24, come to more than 36
    // px.
    EXPECT_GT(font->MeasureLine("生命值").x, 3 * 12.0f);
    EXPECT_GT(font->MeasureLine("攻击力").x, 3 * 12.0f);
}

TEST_F(TextTest, LongTextWrapsAtSpacesWithinTheWidth) {
    auto& t = MakeText("the quick brown fox jumps over the lazy dog", {150, 400});
    auto layout = t.LayOut(Args({0, 0, 150, 400}));
    ASSERT_GT(layout.lines.size(), 2u);
    std::string joined;
    for (auto& l : layout.lines) {
        EXPECT_LE(l.width, 150.0f);
        std::string s = LineText(t, l);
        // The space at a break belongs to neither line. Putting one space back between the lines
        // must therefore give the original text, which shows that no word was lost or repeated.
        EXPECT_NE(s.front(), ' ');
        EXPECT_NE(s.back(), ' ');
        joined += (joined.empty() ? "" : " ") + s;
    }
    EXPECT_EQ(joined, t.ShownText());
}

TEST_F(TextTest, CjkWrapsBetweenCharactersAndNewlinesBreak) {
    // There is no space to wrap at, so breaks have to fall between characters, while the newline
    // puts "HP" on a line of its own.
    auto& t = MakeText("生命值攻击力生命值攻击力\nHP", {80, 400});
    auto layout = t.LayOut(Args({0, 0, 80, 400}));
    ASSERT_GE(layout.lines.size(), 3u);
    for (auto& l : layout.lines) EXPECT_LE(l.width, 80.0f);
    EXPECT_EQ(LineText(t, layout.lines.back()), "HP");
    // Each of these characters takes 3 bytes in UTF-8, so a length that is no multiple of 3 means
    // a character was split.
    EXPECT_EQ(LineText(t, layout.lines.front()).size() % 3, 0u) << "cut inside a character";
}

// A full stop or comma never begins a line: where the line would end just
// before one, the character before it goes down with it.
TEST_F(TextTest, CjkClosingMarksStayWithTheCharacterBeforeThem) {
    FontPtr font = RenderContext::CurrentRenderer().GetFont("default", 24);
    // The box is 1 px wider than six characters, so these fit but a mark after them does not.
    // Instead of six characters and a mark alone, the lines must be five characters, then the
    // sixth with its mark.
    const float six = font->MeasureLine("生命值攻击力").x;
    for (const char* text : {"生命值攻击力。生命值", "生命值攻击力，生命值", "生命值攻击力）"}) {
        auto& t = MakeText(text, {six + 1, 400});
        auto layout = t.LayOut(Args({0, 0, six + 1, 400}));
        ASSERT_EQ(layout.lines.size(), 2u) << text;
        EXPECT_EQ(LineText(t, layout.lines[0]), "生命值攻击") << text;
        // `rfind` with position 0 looks only at the start of the line, so this asks whether it
        // begins with that character.
        EXPECT_EQ(LineText(t, layout.lines[1]).rfind("力", 0), 0u) << text;
        for (auto& l : layout.lines) EXPECT_LE(l.width, six + 1) << text;
    }
}

// With no space in the text the word itself has to be divided, and each piece must still keep to
// the 60 px.
TEST_F(TextTest, AWordWiderThanTheLineIsCut) {
    auto& t = MakeText("Supercalifragilistic", {60, 400});
    auto layout = t.LayOut(Args({0, 0, 60, 400}));
    ASSERT_GE(layout.lines.size(), 2u);
    for (auto& l : layout.lines) EXPECT_LE(l.width, 60.0f);
}

TEST_F(TextTest, AlignmentPlacesLinesInTheRectangle) {
    RectF r{100, 200, 300, 100};
    struct Case {
        TextAlignment a;
        // 0, 1 and 2 stand for the near edge, the middle and the far edge.
        int col, row;
    } cases[] = {{TextAlignment::UpperLeft, 0, 0}, {TextAlignment::MiddleCenter, 1, 1}, {TextAlignment::LowerRight, 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.a));
        auto& t = MakeText("Zan", {300, 100}, c.a);
        auto layout = t.LayOut(Args(r));
        ASSERT_EQ(layout.lines.size(), 1u);
        const auto& l = layout.lines[0];
        float expectX = c.col == 0 ? r.x : c.col == 1 ? r.x + (r.w - l.width) / 2 : r.x + r.w - l.width;
        float expectY = c.row == 0 ? r.y : c.row == 1 ? r.y + (r.h - layout.lineHeight) / 2 : r.y + r.h - layout.lineHeight;
        EXPECT_NEAR(l.topLeft.x, expectX, 1e-3);
        EXPECT_NEAR(l.topLeft.y, expectY, 1e-3);
    }
}

TEST_F(TextTest, TheShownRectangleCoversTheGlyphsNotTheBox) {
    auto& t = MakeText("Zan\nMonster Duels", {400, 200}, TextAlignment::MiddleCenter);
    const RectF box = t.GetComponent<RectTransform>()->ScreenRect();
    const RectF shown = t.ShownScreenRect();
    EXPECT_NEAR(shown.w, t.ShownWidth(), 0.5f) << "the widest line";
    EXPECT_LT(shown.w, box.w);
    EXPECT_NEAR(shown.x + shown.w / 2, box.x + box.w / 2, 0.5f);
    EXPECT_NEAR(shown.y + shown.h / 2, box.y + box.h / 2, 0.5f);
    // 36 px is more than the font size, so a rectangle around one line only would be too low.
    EXPECT_GT(shown.h, 1.5f * 24) << "two lines";
    // An empty text has nothing to show, though its box is still 400 px wide.
    t.SetText("");
    EXPECT_EQ(t.ShownScreenRect().w, 0);
}

TEST_F(TextTest, FontSizeFollowsTheCanvasScale) {
    // Twice the usual 540 by 960 in both directions, so the canvas scale is 2 and a font of 24 is
    // asked for at 48 px.
    Screen::SetSize(1080, 1920);
    auto& t = MakeText("Zan", {300, 100});
    NullRenderer renderer;
    RenderContext ctx(renderer);
    UI::Draw(renderer);
    EXPECT_EQ(renderer.Stats().texts, 1);
    RectF r = t.ScreenRect();
    EXPECT_EQ(t.LayOut({r, 2}).font->PixelSize(), 48);
}

TEST_F(TextTest, FindLinkTellsWhichLinkIsUnderAPoint) {
    auto& t = MakeText("Read <link=\"terms\">the terms</link> or <link=\"help\">get help</link>", {520, 100},
                       TextAlignment::MiddleCenter);
    ASSERT_EQ(t.Links().size(), 2u);
    // Links are numbered in the order they stand in the text, and FindLink must give back the same
    // number that LinkRects was asked for.
    for (int i = 0; i < 2; ++i) {
        auto rects = t.LinkRects(i);
        ASSERT_EQ(rects.size(), 1u);
        Vec2 mid{rects[0].x + rects[0].w / 2, rects[0].y + rects[0].h / 2};
        EXPECT_EQ(t.FindLink(mid), i);
    }
    RectF first = t.LinkRects(0)[0];
    // Ten pixels to the left of the first link is still on the same line but before the link, so
    // -1 is expected.
    EXPECT_EQ(t.FindLink({first.x - 10, first.y + first.h / 2}), -1) << "\"Read\" is not a link";
    EXPECT_EQ(t.FindLink({5, 5}), -1);
}

TEST_F(TextTest, ALinkSplitByAWrapHasARectanglePerLine) {
    // 90 px is too narrow for the four words, so the link runs over several lines. Each rectangle
    // must lead back to link 0, not only the first.
    auto& t = MakeText("x <link=\"w\">aaaa bbbb cccc dddd</link>", {90, 400});
    auto rects = t.LinkRects(0);
    ASSERT_GE(rects.size(), 2u);
    for (const RectF& r : rects) EXPECT_EQ(t.FindLink({r.x + r.w / 2, r.y + r.h / 2}), 0);
}

TEST_F(TextTest, AKeyedTextFollowsTheLanguageAndItsFontAtOnce) {
    // A content folder of the test's own, so the tables written below are the ones that Load
    // reads.
    ScratchContent content;
    engine::RegisterLocaleTypes();
    Storage::CreateDirectory(Content::Root() + "/text");
    content.Write("text/Languages", R"({"type": "LanguageSet", "fallback": "en", "tables": ["text/en", "text/zh"]})");
    content.Write("text/en", R"({"type": "StringTable", "language": "en", "fonts": {"default": "latin"},
        "strings": {"hp": "HP {0}"}})");
    content.Write("text/zh", R"({"type": "StringTable", "language": "zh", "fonts": {"default": "cjk"},
        "strings": {"hp": "{0} 生命值"}})");
    // Comes after the files are written, as it is this call that reads the language set and its
    // tables.
    Localization::Load();
    Localization::SetLanguage("en");
    auto& t = MakeText("", {300, 60});
    // The number is formatted as it is put into the string, so 1250 shows as "1,250" in both
    // languages, at the place each table gives it.
    t.SetKey("hp", {TextArg::Number(1250)});
    EXPECT_EQ(t.GetText(), "HP 1,250");
    EXPECT_EQ(t.DrawnFontName(), "latin");
    const float english = t.ShownWidth();
    Localization::SetLanguage("zh");
    EXPECT_EQ(t.GetText(), "1,250 生命值") << "no call to the text: the switch reaches it";
    EXPECT_EQ(t.DrawnFontName(), "cjk");
    EXPECT_NE(t.ShownWidth(), english) << "laid out again in the new font";
    // Setting a literal drops the key, so the next change of language has nothing to look up.
    t.SetText("literal");
    Localization::SetLanguage("en");
    EXPECT_EQ(t.GetText(), "literal") << "a literal stays as it is";
    EXPECT_EQ(t.Key(), "");
}

TEST_F(TextTest, ProblemsNameATextOutsideItsBoxAndAGlyphItsFontLacks) {
    auto& fits = MakeText("PLAY", {200, 40});
    EXPECT_EQ(fits.Problems(), std::vector<std::string>{});
    auto& wide = MakeText("BOOTCAMP", {40, 40});
    // Without wrapping, the width is the only thing that can fail here, so exactly one problem is
    // expected.
    wide.SetWrap(false);
    ASSERT_EQ(wide.Problems().size(), 1u);
    EXPECT_NE(wide.Problems()[0].find("px wide in a box of 40 px"), std::string::npos) << wide.Problems()[0];
    // Wrapping is on, so the words fit the 60 px across but stack up higher than the 30 px box.
    auto& tall = MakeText("one two three four five six", {60, 30});
    ASSERT_EQ(tall.Problems().size(), 1u);
    EXPECT_NE(tall.Problems()[0].find("tall in a box of 30 px"), std::string::npos) << tall.Problems()[0];
    auto& glyphs = MakeText("HP 生命", {300, 40});
    // The latin font lacks the two Chinese characters, and the problem lists both by code point.
    // With the other font the same text has none.
    glyphs.SetFont("latin");
    ASSERT_EQ(glyphs.Problems().size(), 1u);
    EXPECT_NE(glyphs.Problems()[0].find("has no glyph for U+751F U+547D"), std::string::npos) << glyphs.Problems()[0];
    glyphs.SetFont("cjk");
    EXPECT_EQ(glyphs.Problems(), std::vector<std::string>{});
}

TEST_F(TextTest, AMinimumSizeShrinksATextUntilItFitsItsBoxAndNoFurther) {
    auto& t = MakeText("2,147,483,647", {120, 40}, TextAlignment::MiddleCenter);
    t.SetWrap(false);
    t.SetFont("latin");
    t.SetFontSize(32);
    // Confirms that the text is too wide at 32 before a minimum is set; otherwise the shrinking
    // below would prove nothing.
    ASSERT_FALSE(t.Problems().empty()) << "at its size it does not fit";
    t.SetMinFontSize(10);
    EXPECT_EQ(t.Problems(), std::vector<std::string>{}) << "shrunk into the box";
    EXPECT_LE(t.ShownWidth(), 120.0f);
    EXPECT_LE(t.RestingWidth(), 120.0f);
    const int shrunk = t.LayOut(Args({0, 0, 120, 40})).font->PixelSize();
    EXPECT_LT(shrunk, 32);
    // A size roughly a tenth larger must already be too wide. If the text shrank to 19, this tries
    // 19 / 0.9 = 21, plus 1, so 22.
    const FontPtr larger = RenderContext::CurrentRenderer().GetFont("latin", static_cast<int>(shrunk / 0.9f) + 1);
    EXPECT_GT(larger->MeasureLine("2,147,483,647").x, 120.0f) << "only as small as needed";
    // The size is worked out anew for each text from the 32 that was set, so an earlier shrink
    // does not stick.
    t.SetText("49");
    EXPECT_EQ(t.LayOut(Args({0, 0, 120, 40})).font->PixelSize(), 32) << "a short text keeps its size";
    t.SetText("2,147,483,647");
    // The long text does not fit at 30 either, but the minimum wins over the box.
    t.SetMinFontSize(30);
    EXPECT_EQ(t.LayOut(Args({0, 0, 120, 40})).font->PixelSize(), 30) << "never below the minimum";
}

}  // namespace
}  // namespace zan::testing
