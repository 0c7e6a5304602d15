// The language a launch starts in (the saved choice, else the system's
// locale as SDL reports it from LANG and LANGUAGE), the player's choice and
// what a bad saved value does.
#include "game/language/GameLanguage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "framework/saved/SavedValue.h"
#include "game/saved/SavedKeys.h"
#include "platform/content/Content.h"
#include "platform/core/Log.h"
#include "platform/io/Storage.h"
#include "platform/locale/LocaleTypes.h"
#include "platform/locale/Localization.h"
#include "tests/support/TestEngine.h"

using engine::Localization;

namespace zan::testing {
namespace {

// Sets an environment variable (or removes it) for the object's life.
class ScopedEnv {
public:
    // An empty value removes the variable, which differs from setting it to an empty text. The
    // name is kept as a pointer, so it must outlive the object, as a literal does.
    ScopedEnv(const char* name, std::optional<std::string> value) : _name(name) {
        // The old value is copied, because the pointer from getenv may not stay valid once the
        // environment changes.
        if (const char* old = std::getenv(name)) _old = old;
        if (value) setenv(name, value->c_str(), 1);
        else unsetenv(name);
    }
    ~ScopedEnv() {
        // With no old value the variable was not set before, so it is removed again.
        if (_old) setenv(_name, _old->c_str(), 1);
        else unsetenv(_name);
    }
    // A copy would restore the variable a second time, possibly over a later change.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* _name;
    std::optional<std::string> _old;
};

class GameLanguageTest : public EngineTest {
protected:
    GameLanguageTest() {
        engine::RegisterLocaleTypes();
        // Uses the game's own content, because the tests compare shipped texts such as the one on
        // the play button.
        engine::Content::SetRoot(ZAN_SOURCE_DIR "/content");
    }
    ~GameLanguageTest() override { engine::Content::SetRoot(""); }
    std::string SavedFile() const {
        const std::string path = DataDir() + "/save3/" + SavedKeys::Language;
        // The marker keeps a file that does not exist apart from one that is empty.
        return engine::Storage::FileExists(path) ? engine::Storage::ReadAllText(path) : "(none)";
    }
};

TEST_F(GameLanguageTest, AFirstLaunchSpeaksChineseUnderAnyChineseLocaleAndEnglishUnderAnyOther) {
    struct Case {
        std::optional<std::string> lang, language;
        const char* chosen;
    };
    // LANGUAGE outranks LANG when both are set: en_US with zh_CN:en gives Chinese, and fr_FR with
    // de:fr gives English because neither entry is Chinese. The region does not matter, so zh_TW
    // and zh_HK count as Chinese too.
    const Case cases[] = {
        {"zh_CN.UTF-8", std::nullopt, "zh"}, {"zh_TW.UTF-8", std::nullopt, "zh"}, {"zh_HK", std::nullopt, "zh"},
        {"en_US.UTF-8", std::nullopt, "en"}, {"de_DE.UTF-8", std::nullopt, "en"}, {"C", std::nullopt, "en"},
        {"C.UTF-8", std::nullopt, "en"},      {std::nullopt, std::nullopt, "en"}, {"en_US.UTF-8", "zh_CN:en", "zh"},
        {std::nullopt, "zh_CN", "zh"},        {"fr_FR.UTF-8", "de:fr", "en"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang.value_or("(no LANG)") + " / " + c.language.value_or("(no LANGUAGE)"));
        // Set before the engine restarts, so that it comes up under this locale. Both variables
        // are restored at the end of each pass.
        ScopedEnv lang("LANG", c.lang), language("LANGUAGE", c.language);
        RestartEngine();
        engine::LogCapture log;
        GameLanguage::Start();
        EXPECT_EQ(Localization::Current(), c.chosen);
        EXPECT_EQ(log.Count(std::string("Language: ") + c.chosen), 1);
        EXPECT_EQ(SavedFile(), "(none)") << "nothing is saved until the player picks";
    }
}

TEST_F(GameLanguageTest, ThePlayersChoiceShowsAtOnceIsSavedAndWinsOverTheLocaleAtTheNextLaunch) {
    // LANGUAGE is removed because a value from the machine running the test would outrank LANG.
    ScopedEnv lang("LANG", "en_US.UTF-8"), language("LANGUAGE", std::nullopt);
    GameLanguage::Start();
    ASSERT_EQ(Localization::Current(), "en");
    EXPECT_EQ(Localization::Get("intro.play"), "PLAY");
    engine::LogCapture log;
    EXPECT_TRUE(GameLanguage::Choose("zh"));
    EXPECT_EQ(Localization::Get("intro.play"), "开始");
    EXPECT_TRUE(log.Contains("Language: zh"));
    // The file holds a quoted JSON string, so the quotes are part of the expected text.
    EXPECT_EQ(SavedFile(), "\"zh\"");
    // A language the game does not have is refused, and the earlier choice stays in force.
    EXPECT_FALSE(GameLanguage::Choose("fr"));
    EXPECT_EQ(Localization::Current(), "zh");

    // Stands for the next launch. LANG is still English, so only the saved choice can lead to
    // Chinese.
    RestartEngine();
    GameLanguage::Start();
    EXPECT_EQ(Localization::Current(), "zh") << "the saved choice, not the English locale";

    // A reset of the saved values forgets the choice: the system decides again.
    SavedValue<>::Reset();
    // The reset takes effect in the running game, with no further call to Start.
    EXPECT_EQ(Localization::Current(), "en");
}

TEST_F(GameLanguageTest, ASavedValueThatIsNoLanguageIsRefusedWithAWarningAndTheLocaleDecides) {
    // A Chinese locale shows that the locale decided, since falling back to English would give a
    // different result.
    ScopedEnv lang("LANG", "zh_CN.UTF-8"), language("LANGUAGE", std::nullopt);
    struct Case {
        const char* file;
        std::optional<engine::LogLevel> said;  // how the log names the key, if at all
    };
    // "": no choice made (as before any pick); 42: no text at all, set aside.
    for (const Case& c : {Case{"\"fr\"", engine::LogLevel::Warning}, Case{"\"ZH\"", engine::LogLevel::Warning},
                          Case{"\"\"", std::nullopt}, Case{"42", engine::LogLevel::Error}}) {
        SCOPED_TRACE(c.file);
        RestartEngine();
        engine::Storage::CreateDirectory(DataDir() + "/save3");
        // Written straight to the file, because a text setting could not store a number such as
        // 42.
        engine::Storage::WriteAllText(DataDir() + "/save3/" + SavedKeys::Language, c.file);
        // Makes the saved values take up the file just written before the language is started.
        SavedValue<>::ReloadAll();
        // Opened after the reload, so the messages checked are the ones that Start brings about.
        engine::LogCapture log;
        GameLanguage::Start();
        EXPECT_EQ(Localization::Current(), "zh");
        if (c.said) {
            // The key may stand in double quotes, single quotes or between spaces, so the check
            // does not depend on the wording of each message.
            EXPECT_TRUE(log.Contains(*c.said, std::string("\"") + SavedKeys::Language + "\"") ||
                        log.Contains(*c.said, std::string("'") + SavedKeys::Language + "'") ||
                        log.Contains(*c.said, std::string(" ") + SavedKeys::Language + " "))
                << "the key is named";
        }
        // For a refused language the warning must also quote the value, not only the key.
        if (std::string(c.file) == "\"fr\"") {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"fr\""));
        }
    }
}

}  // namespace
}  // namespace zan::testing
