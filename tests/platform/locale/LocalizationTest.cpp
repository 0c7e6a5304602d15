// The string tables and the current language: keys, placeholders, numbers,
// the English fallback, faces, the locale rule and what a broken table says.
#include "platform/locale/Localization.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/content/ContentError.h"
#include "platform/core/Log.h"
#include "platform/io/Storage.h"
#include "platform/locale/LocaleTypes.h"
#include "platform/locale/StringTable.h"
#include "tests/support/ScratchContent.h"
#include "tests/support/TestEngine.h"

using engine::LocalText;
using engine::Localization;
using engine::TextArg;

namespace zan::testing {
namespace {

// Gives each test a small English and a small German table in scratch content. The constructor
// only writes them; nothing is loaded until the test asks, so a test can replace a table or choose
// when to start capturing the log.
class LocalizationTest : public EngineTest {
protected:
    LocalizationTest() {
        // The documents name their type, LanguageSet or StringTable, so the types are registered
        // before Load reads them.
        engine::RegisterLocaleTypes();
        engine::Storage::CreateDirectory(engine::Content::Root() + "/text");
        WriteGoodTables();
    }
    // The tables differ where the tests need it: "hp" has its placeholder on the other side,
    // "only.en" is missing in German, and only German names a "bold" font. The test of broken
    // tables calls this again to undo its previous case.
    void WriteGoodTables() {
        content.Write("text/Languages", R"({"type": "LanguageSet", "fallback": "en", "tables": ["text/en", "text/de"]})");
        content.Write("text/en", R"({"type": "StringTable", "language": "en", "name": "English",
            "numbers": {"group": ",", "decimal": "."}, "fonts": {"default": "latin"},
            "strings": {"play": "PLAY", "hp": "HP {0}", "lvl": "{0} at level {1}", "coins": "{0}",
                        "monster.Ember": "Emberwing", "only.en": "only in English"}})");
        content.Write("text/de", R"({"type": "StringTable", "language": "de", "name": "Deutsch",
            "numbers": {"group": ".", "decimal": ","}, "fonts": {"default": "cjk", "bold": "latin-bold"},
            "strings": {"play": "SPIELEN", "hp": "{0} LP", "lvl": "{0} auf Stufe {1}", "coins": "{0}",
                        "monster.Ember": "Glutflügel"}})");
    }
    // The tables come first, because SetLanguage refuses a language that has no table.
    void Load(const std::string& language = "en") {
        Localization::Load();
        Localization::SetLanguage(language);
    }
    // As a member it is constructed before the constructor body, which already writes through it.
    ScratchContent content;
};

TEST_F(LocalizationTest, TextsFollowTheLanguageWithTheirPlaceholdersAndNestedNames) {
    Load();
    // A LocalText holds a key and its values, not finished text, so one object can be resolved in
    // both languages. TextArg::Key is looked up as well: {0} becomes "Emberwing" or "Glutflügel",
    // and {1} becomes 3.
    const LocalText line("lvl", {TextArg::Key("monster.Ember"), TextArg::Number(3)});
    EXPECT_EQ(Localization::Resolve(LocalText("play")), "PLAY");
    EXPECT_EQ(Localization::Resolve(line), "Emberwing at level 3");
    EXPECT_EQ(Localization::Resolve(LocalText("hp", {TextArg::Literal("x")})), "HP x");
    ASSERT_TRUE(Localization::SetLanguage("de"));
    EXPECT_EQ(Localization::Current(), "de");
    EXPECT_EQ(Localization::Resolve(LocalText("play")), "SPIELEN");
    EXPECT_EQ(Localization::Resolve(line), "Glutflügel auf Stufe 3");
    EXPECT_EQ(Localization::Resolve(LocalText("hp")), "{0} LP") << "a value not given leaves its placeholder";
    // The current language is still German here; ResolveIn reads the named table instead.
    EXPECT_EQ(Localization::ResolveIn("en", line), "Emberwing at level 3") << "for log lines";
}

TEST_F(LocalizationTest, NumbersAreWrittenByTheLanguagesRules) {
    Load();
    struct Case {
        double value;
        int decimals;
        const char* en;
        const char* de;
    };
    // Decimals are an upper limit: 12.2f is slightly below 12.2 as a double, rounds to 12.20 at
    // two places and loses its final zero. The exact half 12.25 rounds up to 12.3, where rounding
    // to even would give 12.2. -0.4 becomes 0 without a minus sign, and the infinite product 1e300
    // * 1e300 is also written as 0.
    for (const Case& c : {Case{0, 0, "0", "0"}, Case{999, 0, "999", "999"}, Case{1000, 0, "1,000", "1.000"},
                          Case{12345, 0, "12,345", "12.345"}, Case{99999, 0, "99,999", "99.999"},
                          Case{123456, 0, "123,456", "123.456"},
                          Case{2147483647, 0, "2,147,483,647", "2.147.483.647"}, Case{-1234567, 0, "-1,234,567", "-1.234.567"},
                          Case{12.2f, 2, "12.2", "12,2"}, Case{12.25, 1, "12.3", "12,3"}, Case{1234.5, 2, "1,234.5", "1.234,5"},
                          Case{99.5, 0, "100", "100"}, Case{-0.4, 0, "0", "0"}, Case{1e300 * 1e300, 0, "0", "0"}}) {
        SCOPED_TRACE(c.value);
        Localization::SetLanguage("en");
        EXPECT_EQ(Localization::FormatNumber(c.value, c.decimals), c.en);
        // The "coins" text is nothing but {0}, so a number passed as a value must look the same as
        // one formatted directly.
        EXPECT_EQ(Localization::Resolve(LocalText("coins", {TextArg::Number(c.value, c.decimals)})), c.en);
        Localization::SetLanguage("de");
        EXPECT_EQ(Localization::FormatNumber(c.value, c.decimals), c.de);
    }
}

TEST_F(LocalizationTest, AMissingKeyFallsBackToEnglishAndIsLoggedOnce) {
    Load("de");
    // Capturing starts after loading, so only messages from the lookups below are counted.
    engine::LogCapture log;
    EXPECT_EQ(Localization::Get("only.en"), "only in English");
    EXPECT_EQ(Localization::Get("only.en"), "only in English");
    EXPECT_EQ(log.Count("Text 'only.en' missing in de: en shown"), 1);
    EXPECT_EQ(Localization::Get("nowhere"), "nowhere") << "a key no table has shows as itself";
    Localization::Get("nowhere");
    EXPECT_EQ(log.Count("Text 'nowhere' is in no table"), 1);
    // Two different messages have been logged by now, and just one of them has the level Error.
    EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
    // A text that brings its own replacement is reported as a warning when its key is missing, and
    // the replacement is shown instead of the key.
    EXPECT_EQ(Localization::Resolve(LocalText::Or("monster.Grub", "Grub")), "Grub") << "what to show without a key";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Text 'monster.Grub' is in no table: 'Grub' shown"));
}

TEST_F(LocalizationTest, TheLanguageIsLoggedAtTheStartAndAtEveryChangeAndAnUnknownOneIsRefused) {
    // The fixture's own Load would set a language before the capture starts, and the first
    // "Language: en" line would be missed.
    Localization::Load();
    engine::LogCapture log;
    const unsigned long before = Localization::Generation();
    Localization::SetLanguage("en");
    Localization::SetLanguage("en");
    Localization::SetLanguage("de");
    EXPECT_FALSE(Localization::SetLanguage("fr"));
    EXPECT_EQ(Localization::Current(), "de");
    Localization::SetLanguage("en");
    std::vector<std::string> lines;
    // Other information lines are skipped, so they cannot upset the exact comparison.
    for (const std::string& t : log.Texts(engine::LogLevel::Info))
        if (t.starts_with("Language: ")) lines.push_back(t);
    EXPECT_EQ(lines, (std::vector<std::string>{"Language: en", "Language: de", "Language: en"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No texts for the language 'fr'"));
    // The changes to en, to de and back to en count. The repeated en and the refused fr do not.
    EXPECT_EQ(Localization::Generation(), before + 3) << "texts resolve again after each change, not after a repeat";
}

TEST_F(LocalizationTest, FacesAreDrawnWithTheLanguagesFonts) {
    Load();
    EXPECT_EQ(Localization::FontFor("default"), "latin");
    EXPECT_EQ(Localization::FontFor("bold"), "bold") << "a face the table does not name is used as named";
    Localization::SetLanguage("de");
    EXPECT_EQ(Localization::FontFor("default"), "cjk");
    EXPECT_EQ(Localization::FontFor("bold"), "latin-bold");
}

TEST_F(LocalizationTest, AnyLocaleOfAShippedLanguageChoosesItAndEveryOtherTheFallback) {
    // No language is set, since the choice depends only on the loaded tables and the list passed
    // in.
    Localization::Load();
    struct Case {
        std::vector<std::string> preferred;
        const char* chosen;
    };
    // Unknown languages are passed over, as "fr" is before "de". The fallback does not win by
    // standing first: "en" followed by "de" still chooses "de". An empty list gives the fallback.
    for (const Case& c : {Case{{"de"}, "de"}, Case{{"en"}, "en"}, Case{{}, "en"}, Case{{"fr"}, "en"},
                          Case{{"en", "de"}, "de"}, Case{{"fr", "de", "en"}, "de"}, Case{{"de", "en"}, "de"}}) {
        SCOPED_TRACE(::testing::PrintToString(c.preferred));
        EXPECT_EQ(Localization::ChooseForLocales(c.preferred), c.chosen);
    }
}

TEST_F(LocalizationTest, ABrokenTableOrSetFailsNamingTheFileAndTheKey) {
    struct Case {
        const char* path;
        const char* document;
        // Text the error must contain: the file, mostly followed by the path of the bad value
        // inside it.
        const char* where;
    };
    // The German file that claims "en" is valid by itself but clashes with the English table, so
    // the error points to its entry in the set, /tables/1.
    const Case cases[] = {
        {"text/de", R"({"type": "StringTable", "language": "de", "strings": {"hp": "{0 LP"}})", "text/de.json: /strings/hp: "},
        {"text/de", R"({"type": "StringTable", "language": "de", "strings": {"hp": "LP}"}})", "text/de.json: /strings/hp: "},
        {"text/de", R"({"type": "StringTable", "language": "de", "strings": {"hp": 3}})", "text/de.json: /strings/hp: "},
        {"text/de", R"({"type": "StringTable", "language": "de", "strings": {}, "colour": 1})", "text/de.json: /colour: "},
        {"text/de", R"({"type": "StringTable", "language": "en", "strings": {}})", "text/Languages.json: /tables/1: "},
        {"text/Languages", R"({"type": "LanguageSet", "fallback": "fr", "tables": ["text/en"]})",
         "text/Languages.json: /fallback: "},
        {"text/Languages", R"({"type": "LanguageSet", "fallback": "en", "tables": ["text/en", "text/none"]})",
         "text/none.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        // Good tables are written back first, so each case has just one broken document and the
        // error cannot stem from an earlier case.
        WriteGoodTables();
        content.Write(c.path, c.document);
        try {
            Localization::Load();
            ADD_FAILURE() << "loaded";
        } catch (const engine::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.where), std::string::npos) << e.what();
        }
    }
}

TEST(StringTableTest, PlaceholdersAreReadInOrder) {
    std::string problem;
    // The numbers come back in the order they appear, unsorted, and {12} is read as twelve rather
    // than by its first digit.
    EXPECT_EQ(engine::StringTable::Placeholders("{1} of {0}, {12}", &problem), (std::vector<int>{1, 0, 12}));
    EXPECT_EQ(problem, "");
    // A name in braces is no index. The problem text was empty after the call above, so whatever
    // it holds now comes from this one.
    engine::StringTable::Placeholders("{x}", &problem);
    EXPECT_NE(problem, "");
}

}  // namespace
}  // namespace zan::testing
