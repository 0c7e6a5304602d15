/*
 * Checks how ABManager hands its parameters to the skin and font receivers and which candidate
 * each of them picks. A test may set the stored value or write a remote file, then starts a
 * manager and lets two frames pass for the answer to arrive. The outcome is read from the skin
 * manager's current skins, the title's font name and the captured log. Candidates are tried in
 * list order by keyword and value, and the skins fall back to the first entry when none fits.
 */
#include "services/abtest/ABManager.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/io/Storage.h"
#include "platform/ui/Text.h"
#include "services/abtest/FontABConfig.h"
#include "services/abtest/UISkinABConfig.h"
#include "services/abtest/UISkinManager.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

std::shared_ptr<UISkin> Named(const std::string& name) {
    auto s = std::make_shared<UISkin>();
    s->_name = name;
    return s;
}

class ABManagerTest : public zan::testing::EngineTest {
protected:
    // The three skins are declared further down with initialisers, so they already exist when this
    // body puts them into the lists.
    ABManagerTest() {
        SceneObject& o = SceneObject::Create("AB");
        manager = &o.AddComponent<UISkinManager>();
        skins = &o.AddComponent<UISkinABConfig>();
        skins->_skinManager = manager;
        // The first entry has another keyword, so it cannot match new_ui, but it is the fallback.
        // Its skin is classic, which is how a failed match shows itself.
        skins->_skinLists = {{"other", 1, {classic}}, {"new_ui", 0, {classic}}, {"new_ui", 1, {fresh}},
                             {"new_ui", 2, {third}}};
        fonts = &o.AddComponent<FontABConfig>();
        title = &SceneObject::Create("Title").AddComponent<Text>();
        fonts->_changeableFonts = {title};
        fonts->_keywords = {{"new_ui", 1, "default"}, {"new_ui", 0, "latin"}};
    }

    ABManager& StartManager() {
        SceneObject& o = SceneObject::Create("ABManager");
        // The receivers are set before creation, as a scene document would.
        auto holder = std::make_unique<ABManager>();
        holder->_abManageables = {skins, fonts};
        // The component is moved in, so the scene object owns it from here; the cast restores the
        // concrete type for the caller. A second call adds another manager and leaves the earlier
        // one in place.
        return static_cast<ABManager&>(o.AddComponent(std::move(holder), false, false, false));
    }
    void WriteRemote(const std::string& text) {
        Storage::CreateDirectory(WendrelRemoteConfig::SettingsFolder());
        Storage::WriteAllText(WendrelRemoteConfig::SettingsFolder() + "/remote.json", text);
    }

    std::shared_ptr<UISkin> classic = Named("Classic"), fresh = Named("Fresh"), third = Named("Third");
    // Plain pointers to components that the scene objects hold; the fixture does not own them.
    UISkinManager* manager;
    UISkinABConfig* skins;
    FontABConfig* fonts;
    Text* title;
};

TEST_F(ABManagerTest, TheStoredDefaultChoosesSkinsAndFontOnceTheAnswerArrives) {
    LogCapture log;
    StartManager();
    EXPECT_TRUE(manager->CurrentSkin().empty()) << "authored look until the answer";
    // Value 1 fits the third skin entry and the first font entry.
    Frames(2);
    EXPECT_EQ(manager->CurrentSkin(), std::vector<UISkinManager::SkinPtr>{fresh});
    EXPECT_TRUE(log.Contains("UI skin AB keyword matched: new_ui, value 1"));
    EXPECT_TRUE(log.Contains("Font AB keyword matched: new_ui, value 1"));
    EXPECT_EQ(title->FontName(), "default");
}

TEST_F(ABManagerTest, AStoredZeroOrARemoteZeroSwitchesToTheOtherLook) {
    ABManager::NewUIValue().SetValue(0);
    StartManager();
    Frames(2);
    EXPECT_EQ(manager->CurrentSkin(), std::vector<UISkinManager::SkinPtr>{classic});
    EXPECT_EQ(title->FontName(), "latin");

    // The stored value is now 1, which would choose fresh. Staying on classic shows that the
    // remote 0 takes precedence over it.
    ABManager::NewUIValue().SetValue(1);
    WriteRemote(R"({"new_ui": 0})");
    StartManager();
    Frames(2);
    EXPECT_EQ(manager->CurrentSkin(), std::vector<UISkinManager::SkinPtr>{classic});
}

TEST_F(ABManagerTest, OnlyAWholeNumberMatchesOtherwiseTheFirstCandidateIsUsed) {
    // The integer 2 finds the third skin. A string, a fraction form such as 2.0, and a 7 that no
    // entry lists all end at the first candidate.
    struct Case {
        const char* remote;
        std::shared_ptr<UISkin> expected;
        const char* logLine;
    } cases[] = {
        {R"({"new_ui": 2})", third, "UI skin AB keyword matched: new_ui, value 2"},
        {R"({"new_ui": "2"})", classic, "No AB keyword found for UI skins"},
        {R"({"new_ui": 2.0})", classic, "No AB keyword found for UI skins"},
        {R"({"new_ui": 7})", classic, "No AB keyword found for UI skins"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remote);
        WriteRemote(c.remote);
        // A new capture for each round, so a line logged by an earlier case cannot satisfy this
        // one.
        LogCapture log;
        StartManager();
        Frames(2);
        EXPECT_EQ(manager->CurrentSkin(), std::vector<UISkinManager::SkinPtr>{c.expected});
        EXPECT_TRUE(log.Contains(c.logLine));
    }
}

TEST_F(ABManagerTest, OfTwoCandidatesThatBothMatchTheFirstWins) {
    // The first skin entry has the right value under the wrong keyword, and the first font entry
    // the right keyword with the wrong value. Both parts must agree, so the second entry wins in
    // each list, and the match is logged once.
    skins->_skinLists = {{"other", 1, {classic}}, {"new_ui", 1, {fresh}}, {"new_ui", 1, {third}}};
    fonts->_keywords = {{"new_ui", 0, "default"}, {"new_ui", 1, "latin"}, {"new_ui", 1, "default"}};
    LogCapture log;
    StartManager();
    Frames(2);
    EXPECT_EQ(manager->CurrentSkin(), std::vector<UISkinManager::SkinPtr>{fresh});
    EXPECT_EQ(title->FontName(), "latin");
    EXPECT_EQ(log.Count("UI skin AB keyword matched: new_ui, value 1"), 1);
    EXPECT_EQ(log.Count("Font AB keyword matched: new_ui, value 1"), 1);
}

TEST_F(ABManagerTest, AnAbsentMapIsLoggedAndThePreviousOneAppliedAgain) {
    ABManager& ab = StartManager();
    Frames(2);
    // Clearing the skins first means that fresh can come back only if the earlier parameters are
    // applied again.
    manager->SetSkins({});
    LogCapture log;
    ab.SetParameters(std::nullopt);
    EXPECT_TRUE(log.Contains("Remote config parameters were null"));
    EXPECT_EQ(manager->CurrentSkin(), std::vector<UISkinManager::SkinPtr>{fresh});
}

TEST_F(ABManagerTest, AFontCandidateThatIsNotThereLeavesTheTextsFonts) {
    // The title gets a known font beforehand, so the check can tell a font left alone from one
    // replaced.
    title->SetFont("latin");
    fonts->_keywords = {{"new_ui", 1, "/no/such/font.ttf"}};
    LogCapture log;
    StartManager();
    Frames(2);
    EXPECT_EQ(title->FontName(), "latin");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Font AB candidate not found: /no/such/font.ttf"));
}

}  // namespace
