/*
 * Exercises the debug options in two parts: how OptionsPanel::Arrange groups and sorts a list, and
 * what the game's own options do when they are invoked. Tests that look an option up by name call
 * SROptions::OnStartup first, which registers the options that Option then finds. The effects are
 * read from where they land: saved values, store files, the log and the unlock queue.
 */
#include "debug/SROptions.h"

#include <gtest/gtest.h>

#include "framework/lite/SaveSystemJson.h"
#include "framework/lite/SaveSystemSettings.h"
#include "framework/lite/ServiceLocator.h"
#include "game/flow/MonsterCatalog.h"
#include "game/flow/ZanGameControls.h"
#include "game/flow/ZanPlayerData.h"
#include "game/ui/ZanUnlockUI.h"
#include "platform/core/Log.h"
#include "platform/io/Json.h"
#include "platform/io/Storage.h"
#include "services/abtest/ABManager.h"
#include "services/ads/AdManager.h"
#include "tests/game/flow/FlowTestSupport.h"

using engine::DebugOption;
using engine::OptionsPanel;

namespace {

class SROptionsTest : public flow_test::FlowTest {
protected:
    SROptionsTest() {
        // These are static state shared by the whole test program, so each test starts from
        // cleared options, no services and a fixed hash key, whatever ran before it.
        SROptions::ResetClassState();
        Halvorn::Lite::AntiPattern::ServiceLocator::Instance().Clear();
        Halvorn::Lite::SaveSystemSettings::OverrideHashKey("1234567");
    }
    ~SROptionsTest() override {
        SROptions::ResetClassState();
        Halvorn::Lite::SaveSystemSettings::Reload();
    }
    static const DebugOption& Option(const std::string& name) {
        const DebugOption* o = OptionsPanel::Find(name);
        // Throwing fails the test with the missing name; returning a reference through the null
        // pointer would be undefined behaviour.
        if (!o) throw std::runtime_error("no option " + name);
        return *o;
    }
};

TEST_F(SROptionsTest, ThePanelGroupsByCategoryAndOrdersBySortPriority) {
    std::vector<DebugOption> options{
        DebugOption::Command("Late", "B", 2, {}),  DebugOption::Command("Loose", "", 1, {}),
        DebugOption::Command("Early", "B", 0, {}), DebugOption::Command("Second", "A", 1, {}),
        DebugOption::Command("First", "A", 1, {}), DebugOption::Command("Last", "C", 5, {}),
    };
    std::vector<std::pair<std::string, std::vector<std::string>>> shown;
    for (const auto& g : OptionsPanel::Arrange(options)) {
        shown.push_back({g.category, {}});
        for (const DebugOption* o : g.options) shown.back().second.push_back(o->name);
    }
    // The groups follow their lowest priority: B has 0, A and Default 1, C 5. A stands before
    // Default though Loose was given before Second, and Loose, whose category is empty, is listed
    // under Default.
    const decltype(shown) expected{{"B", {"Early", "Late"}},
                                   {"A", {"Second", "First"}},  // equal priorities keep their order
                                   {"Default", {"Loose"}},
                                   {"C", {"Last"}}};
    EXPECT_EQ(shown, expected);
}

TEST_F(SROptionsTest, TheGamesOptionsAreRegisteredOnceWithTheirCategories) {
    SROptions::OnStartup();
    // The second start-up must not add a second Options panel, which the count below checks.
    SROptions::OnStartup();
    const auto panels = engine::DebugUI::PanelNames();
    EXPECT_EQ(std::count(panels.begin(), panels.end(), "Options"), 1);
    auto options = SROptions::Current().Options();
    std::vector<std::string> groups;
    for (const auto& g : OptionsPanel::Arrange(options)) groups.push_back(g.category);
    EXPECT_EQ(groups, (std::vector<std::string>{"AB Test debug", "Default", "Disable ads", "Framework Lite Utils",
                                                "Progression", "Analytics Utils"}));
    EXPECT_EQ(Option("BuildNumber").kind, DebugOption::Kind::Int);
    EXPECT_FALSE(Option("BuildNumber").setInt) << "read-only";
    EXPECT_EQ(Option("ABTestNewUIValue").kind, DebugOption::Kind::Int);
    EXPECT_TRUE(Option("ABTestNewUIValue").setInt);
    EXPECT_EQ(Option("AdsDisableToggle").kind, DebugOption::Kind::Bool);
}

TEST_F(SROptionsTest, TheNewUIFieldAndItsResetAreStoredAtOnce) {
    SROptions::OnStartup();
    EXPECT_EQ(Option("ABTestNewUIValue").getInt(), 1) << "the default";
    Option("ABTestNewUIValue").setInt(3);
    EXPECT_EQ(ABManager::NewUIValue().Value(), 3);
    // Read from the file, not the value object, to show that the setter wrote at once.
    EXPECT_EQ(engine::Storage::ReadAllText(ABManager::NewUIValue().Path()), "3");
    Option("ResetABParams").invoke();
    EXPECT_EQ(ABManager::NewUIValue().Value(), 0) << "0, not the default 1";

    Option("AdsDisableToggle").setBool(true);
    EXPECT_TRUE(AdManager::DisableAds());
}

TEST_F(SROptionsTest, RemoveAllSavedDataClearsTheGivenStoreOrWarnsWithoutOne) {
    SROptions::OnStartup();
    {
        engine::LogCapture log;
        Option("RemoveAllSavedData").invoke();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Save system not found"));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Service of type Halvorn::Lite::ISaveSystem not found!"));
    }
    auto store = std::make_shared<Halvorn::Lite::SaveSystemJson>("SaveData", true, nullptr);
    store->SetValue<int>("coins", 5, Halvorn::Lite::SaveMode::Force);
    // The same command now finds this store; before, with no store given, it logged warnings
    // instead.
    SROptions::AddFrameworkLiteDependencies(store);
    Option("RemoveAllSavedData").invoke();
    engine::Json file = engine::ParseJson(engine::Storage::ReadAllText(store->Path()), store->Path());
    // The store's two reserved members are what is left, so the count rules out coins and any
    // other key.
    EXPECT_EQ(file.size(), 2u);
    EXPECT_EQ(file["_v"], "0");
    EXPECT_FALSE(file.contains("coins"));
    EXPECT_TRUE(engine::Storage::FileExists(store->Path() + "_hash"));
}

TEST_F(SROptionsTest, UnlockAllQueuesEveryKindNotOwnedAndKeepsOwnedLevels) {
    SROptions::OnStartup();
    {
        engine::LogCapture log;
        Option("UnlockAllMonsters").invoke();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no monster catalog"));
    }
    // The catalog comes with the instantiated game; before that the option can merely warn.
    InstantiateGame();
    Frames(1);
    const MonsterCatalog* catalog = ZanGameControls::MonsterCatalog();
    ASSERT_NE(catalog, nullptr);
    ZanPlayerData::SetMonsterLevel("Tide", 4);
    Option("UnlockAllMonsters").invoke();
    EXPECT_EQ(ZanPlayerData::GetMonsterLevel("Tide"), 4);
    std::size_t notOwned = 0;
    for (std::size_t i = 0; i < catalog->monsters.size(); ++i) {
        const ZanMonster* m = catalog->MonsterAt(i);
        // The levels are read after the unlock: a level of 0 or more means the kind was owned
        // already, so what is counted here is the newly unlockable kinds, and the queue must hold
        // as many entries.
        if (!m || m->Name() == "Tide" || ZanPlayerData::GetMonsterLevel(*m) >= 0) continue;
        ++notOwned;
        EXPECT_EQ(ZanPlayerData::GetMonsterLevel(*m), ZanPlayerData::UnlockableLevel) << m->Name();
    }
    EXPECT_GT(notOwned, 0u) << "the test catalog has kinds the player does not own";
    EXPECT_EQ(ZanUnlockUI::Queue().size(), notOwned);
}

TEST_F(SROptionsTest, GiveMoneyAddsAThousandCoins) {
    const int before = ZanPlayerData::Money();
    SROptions::Current().GiveMoney();
    EXPECT_EQ(ZanPlayerData::Money(), before + 1000);
}

}  // namespace
