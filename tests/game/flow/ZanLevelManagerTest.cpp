/*
 * Plays the level flow from launch through win, loss and retry, and checks which level index,
 * fight, enemy and arena come up. Launch brings up the level after the last completed one and asks
 * for the intro, TapPlay leads to a summon request, Summon answers it and EndFight decides the
 * duel. The steps depend on this order, because Summon needs the token of a request and EndFight
 * needs both fighters in place. The fixture's counters and the saved level file show the outcome.
 */
#include "game/flow/ZanLevelManager.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "game/combat/ZanFight.h"
#include "game/flow/Level.h"
#include "game/saved/SavedKeys.h"
#include "framework/saved/SavedValue.h"
#include "game/flow/ZanGameControls.h"
#include "platform/locale/Localization.h"
#include "platform/content/Content.h"
#include "platform/core/Log.h"
#include "platform/io/Storage.h"
#include "tests/support/ShippedTexts.h"
#include "tests/game/flow/FlowTestSupport.h"

namespace {

using flow_test::FlowTest;

class ZanLevelManagerTest : public FlowTest {
protected:
    // Call this before the first frame, because the starting index is worked out then. The value
    // is the completed level, so saving 3 makes the launch start at index 4.
    void SaveLastCompleted(int level) { SavedValue<int>(SavedKeys::CurrentLevel, -1).SetValue(level); }
    // Reads the file itself, so a level that is held only in memory does not pass as saved.
    std::string SavedLastCompleted() const {
        return engine::Storage::ReadAllText(DataDir() + "/save3/" + SavedKeys::CurrentLevel);
    }
    // Launches the game object and lets its first frame run.
    void Launch() {
        InstantiateGame();
        Frames(1);
    }
    // Needs a pending summon request, so TapPlay or NextFight has to come first.
    void WinFight() {
        Summon();
        EndFight(true);
    }
};

TEST_F(ZanLevelManagerTest, FirstRunStartsAtLevelZeroFightZeroBehindTheIntro) {
    // Opened before the launch, because the starting line is logged while the game comes up.
    engine::LogCapture log;
    Launch();
    EXPECT_TRUE(log.Contains("Starting level Swamp at index 0, fight 0"));
    EXPECT_EQ(Manager().CurrentLevelIndex(), 0);
    EXPECT_EQ(Manager().CurrentFight(), 0);
    ASSERT_EQ(introCallbacks.size(), 1u);
    EXPECT_EQ(summonRequests, 0) << "the fight waits for the intro tap";

    // The previewed enemy: first fight of a fresh level in arena 1, at NPC row 0.
    EXPECT_EQ(EnemyName(), "Grub");
    EXPECT_EQ(EnemyArena(), 1);
    EXPECT_EQ(Fight().Fighters().second->Level()->Level(), 0);

    TapPlay();
    EXPECT_EQ(summonRequests, 1);
    EXPECT_TRUE(log.Contains("Fight already setup")) << "the previewed enemy stays";
    EXPECT_EQ(EnemyArena(), 1);
}

TEST_F(ZanLevelManagerTest, LevelIndexPlaysItsRotationEntry) {
    // Five records, one fight each; index 12 plays entry 12 mod 5 = 2.
    engine::SceneObject& object = engine::SceneObject::Create("Game");
    object.AddComponent<ZanFight>();
    auto& manager = object.AddComponent<ZanLevelManager>();
    for (int i = 0; i < 5; ++i) {
        auto level = std::make_shared<Level>();
        level->_name = "L" + std::to_string(i);
        level->_environmentTemplate = Template("templates/Dunes");
        level->Fights.push_back(std::make_shared<Level::FightSpecs>());
        level->Fights.back()->EnemyTemplate = Template("templates/Grub");
        // The manager starts its level in the first frame, so the rotation can still be filled
        // after the component is added.
        manager._levelRotation.push_back(level);
    }
    SaveLastCompleted(11);
    engine::LogCapture log;
    Frames(1);
    EXPECT_TRUE(log.Contains("Starting level L2 at index 12, fight 0"));
    EXPECT_EQ(manager.CurrentLevel(), manager._levelRotation[2].get());
}

// Each level index has a name of its own: the first round of the rotation
// shows the levels' names, later rounds number them.
TEST_F(ZanLevelManagerTest, LaterRoundsOfTheRotationNumberTheLevelNames) {
    engine::SceneObject& object = engine::SceneObject::Create("Game");
    auto& manager = object.AddComponent<ZanLevelManager>();
    zan::testing::LoadShippedTexts();
    for (const char* title : {"level.meadowTrials", "level.emberRoad", "level.frostGate"}) {
        auto level = std::make_shared<Level>();
        // The title is a text key and not the shown name, so the same record gives a different
        // name in each language.
        level->_title = title;
        manager._levelRotation.push_back(level);
    }
    auto shown = [&](int index) { return engine::Localization::Resolve(manager.LevelTitleAt(index)); };
    // With three levels, the index divided by 3 is the round and the remainder is the level. Index
    // 10 gives round 3, shown as IV, and level 1, Ember Road. Index 144 gives round 48, shown as
    // XLIX, and level 0. Round 0 has no numeral.
    const std::pair<int, const char*> cases[] = {
        {0, "Meadow Trials"},    {2, "Frost Gate"},         {3, "Meadow Trials II"},        {5, "Frost Gate II"},
        {6, "Meadow Trials III"}, {10, "Ember Road IV"},     {3 * 13 + 1, "Ember Road XIV"}, {3 * 48, "Meadow Trials XLIX"}};
    for (auto [index, name] : cases) EXPECT_EQ(shown(index), name) << index;
    engine::Localization::SetLanguage("zh");
    EXPECT_EQ(shown(4), "余烬之路 II") << "each language names the level, the round keeps its numeral";
    // M, CM, XC and IV add up to 1000 + 900 + 90 + 4, which covers the subtractive pairs of three
    // decimal places.
    EXPECT_EQ(ZanLevelManager::RoundNumeral(1994), "MCMXCIV");
    EXPECT_EQ(ZanLevelManager::RoundNumeral(4000), "4000") << "past the numerals: digits";
}

TEST_F(ZanLevelManagerTest, WinSavesTheLevelIndexAndTheNextRunResumesAtTheNextLevel) {
    SaveLastCompleted(3);
    Launch();
    EXPECT_EQ(Manager().CurrentLevelIndex(), 4);
    EXPECT_EQ(Manager().CurrentLevel()->Name(), "Swamp");  // 4 mod 2
    TapPlay();
    WinFight();
    EXPECT_EQ(winRequests, 1);
    EXPECT_EQ(SavedLastCompleted(), "4") << "saved at the first won fight, with fights left in the level";
    // The count of fights left lives in the level record, apart from the saved index.
    EXPECT_EQ(Manager().CurrentLevel()->FightsLeft(), 2);

    // The next run: a fresh game object and fresh level records.
    engine::Destroy(game);
    Frames(1);
    // A cached record would carry its count of played fights into the next run.
    engine::Content::ClearCache();
    engine::LogCapture log;
    Launch();
    // The saved 4 makes this run start at 5, and 5 mod 2 = 1 is Dunes. The two fights left in
    // Swamp are passed over, since one win already completes the index.
    EXPECT_TRUE(log.Contains("Starting level Dunes at index 5, fight 0"));
    EXPECT_EQ(Manager().CurrentFight(), 0);
}

// The win's write of the level fails (a folder in the way): the win screen
// still comes, and the level is saved once the write can succeed.
TEST_F(ZanLevelManagerTest, WinWhoseLevelCannotBeSavedStillShowsTheWinScreen) {
    Launch();
    // Placed after the launch and before the win, so that the write caused by the win is the one
    // that fails.
    engine::Storage::CreateDirectory(DataDir() + "/save3/" + SavedKeys::CurrentLevel + "/in-the-way");
    TapPlay();
    WinFight();
    EXPECT_EQ(winRequests, 1);
    EXPECT_EQ(Manager().LastCompletedLevel(), 0) << "play goes on from memory";
    engine::Storage::DeleteDirectory(DataDir() + "/save3/" + SavedKeys::CurrentLevel);
    // Nothing here writes the level again directly. Changing another key is what brings the
    // held-back level to disk.
    SavedValue<int>(SavedKeys::Money, 200).SetValue(250);  // the next change of any key
    EXPECT_EQ(SavedLastCompleted(), "0");
}

TEST_F(ZanLevelManagerTest, LastLevelAtTheEndOfTheRangeDoesNotWrap) {
    SaveLastCompleted(std::numeric_limits<int>::max());
    engine::LogCapture log;
    Launch();
    // One more than the largest int does not exist, so the level after it is the same index again.
    EXPECT_EQ(Manager().CurrentLevelIndex(), std::numeric_limits<int>::max());
    EXPECT_EQ(Fight().Fighters().second->Level()->ToString(), std::to_string(std::numeric_limits<int>::max()))
        << "the enemy keeps the level, shown without wrapping";
}

TEST_F(ZanLevelManagerTest, ContinuingAfterTheLevelsLastFightLoadsTheNextLevelBehindTheIntro) {
    SaveLastCompleted(0);  // index 1: Dunes, one fight, first arena index 1 of 2
    Launch();
    EXPECT_EQ(EnemyArena(), 0);
    TapPlay();
    WinFight();
    ASSERT_EQ(winRequests, 1);

    engine::LogCapture log;
    ZanGameControls::NextFight();  // the win screen's continue
    // Dunes has a single fight, so continuing after it moves to index 2, and 2 mod 2 = 0 is Swamp
    // again.
    EXPECT_TRUE(log.Contains("Starting level Swamp at index 2, fight 0"));
    EXPECT_EQ(introCallbacks.size(), 2u);
    EXPECT_EQ(summonRequests, 1) << "no fight starts before the intro tap";
    TapPlay();
    EXPECT_EQ(summonRequests, 2);
}

TEST_F(ZanLevelManagerTest, NextFightWithFightsLeftStartsAtOnceInTheNextArena) {
    Launch();
    TapPlay();
    WinFight();
    ZanGameControls::NextFight();
    EXPECT_EQ(introCallbacks.size(), 1u);
    // The second request comes without another tap, as the intro belongs to the start of a level
    // and not to each fight.
    EXPECT_EQ(summonRequests, 2);
    EXPECT_EQ(Manager().CurrentFight(), 1);
    EXPECT_EQ(EnemyName(), "Tide");
    EXPECT_EQ(EnemyArena(), 2);
}

TEST_F(ZanLevelManagerTest, RewardedRetryReplaysTheLostFightAndPlainRetryGoesBackToFightZero) {
    Launch();
    TapPlay();
    WinFight();
    ZanGameControls::NextFight();
    // NextFight has already made the request that this answers, so no tap is needed.
    Summon();
    EndFight(false);
    EXPECT_EQ(failRequests, 1);
    EXPECT_EQ(winRequests, 1);
    EXPECT_EQ(SavedLastCompleted(), "0") << "a loss records nothing";

    // Opened after the launch, so the line for fight 0 checked further down can only come from
    // ReplayLevel.
    engine::LogCapture log;
    ZanGameControls::ReplayFight();  // after the rewarded advertisement
    EXPECT_TRUE(log.Contains("Starting level Swamp at index 0, fight 1"));
    EXPECT_EQ(introCallbacks.size(), 1u) << "no intro screen";
    // One request came from the tap, one from NextFight and one from this replay.
    EXPECT_EQ(summonRequests, 3) << "the lost fight starts again at once";
    EXPECT_EQ(Manager().CurrentFight(), 1);
    EXPECT_EQ(EnemyName(), "Tide");

    // Answers the request that ReplayFight made, so the same fight is lost a second time.
    Summon();
    EndFight(false);
    ZanGameControls::ReplayLevel();  // after the plain advertisement
    EXPECT_TRUE(log.Contains("Starting level Swamp at index 0, fight 0"));
    EXPECT_EQ(introCallbacks.size(), 2u);
    EXPECT_EQ(summonRequests, 3) << "waits for the intro tap";
    EXPECT_EQ(Manager().CurrentFight(), 0);
    EXPECT_EQ(EnemyName(), "Grub");
    TapPlay();
    EXPECT_EQ(summonRequests, 4);
}

TEST_F(ZanLevelManagerTest, StartWhileADuelRunsIsIgnored) {
    Launch();
    TapPlay();
    Summon();
    // Calls the same intro callback again while the duel is active. Neither this nor NextFight may
    // ask for a second summon or advance the fight.
    TapPlay();
    ZanGameControls::NextFight();
    EXPECT_EQ(summonRequests, 1);
    EXPECT_EQ(Manager().CurrentFight(), 0);
}

TEST_F(ZanLevelManagerTest, LevelMetAgainAtANewIndexPlaysItsFightsAgain) {
    // A rotation of one level with one fight: every index is the same record.
    engine::SceneObject& object = engine::SceneObject::Create("Game");
    object.AddComponent<ZanFight>();
    auto& manager = object.AddComponent<ZanLevelManager>();
    manager._levelRotation.push_back(engine::Content::LoadAsset<Level>("levels/Dunes"));
    // TapPlay needs only the stored callback, but Summon and EndFight find the fight through this
    // pointer, which InstantiateGame would otherwise set.
    game = &object;
    Frames(1);
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(manager.CurrentLevelIndex(), index);
        const int before = summonRequests;
        TapPlay();
        // If the record kept its fight as played, no request would come from the second round on.
        ASSERT_EQ(summonRequests, before + 1) << "a fight starts at index " << index;
        WinFight();
        manager.StartNextFight();  // no fight left: the next index, behind the intro
    }
}

TEST_F(ZanLevelManagerTest, EmptyRotationIsReportedAndNothingStarts) {
    engine::LogCapture log;
    engine::SceneObject& object = engine::SceneObject::Create("Game");
    object.AddComponent<ZanFight>();
    auto& manager = object.AddComponent<ZanLevelManager>();
    Frames(1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "The level rotation is empty"));
    // The first frame has already reported the empty rotation. An explicit start afterwards must
    // not ask for a summon either.
    manager.StartGame();
    EXPECT_EQ(summonRequests, 0);
}

}  // namespace
