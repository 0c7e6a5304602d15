/*
 * Runs the game object of the flow content and checks what it does for the player: it grants
 * default monsters at launch and after a reset, connects the monster catalog and the last won
 * level, and moves between levels on command. The tests create the object, let one frame pass and
 * then look at the static functions of ZanGameControls and ZanPlayerData. Saved values outlive a
 * destroyed game within a test, so the loops reset them between passes.
 */
#include "game/flow/ZanGameControls.h"

#include <gtest/gtest.h>

#include "game/combat/ZanFight.h"
#include "game/combat/ZanMonster.h"
#include "game/flow/MonsterCatalog.h"
#include "game/saved/SavedKeys.h"
#include "framework/saved/SavedValue.h"
#include "game/flow/ZanPlayerData.h"
#include "platform/core/Log.h"
#include "tests/game/flow/FlowTestSupport.h"

namespace {

using flow_test::FlowTest;

class ZanGameControlsTest : public FlowTest {};

TEST_F(ZanGameControlsTest, GrantsDefaultMonstersNotOwnedYetWithALogLineEach) {
    const ZanMonster* ember = ZanMonster::OfTemplate(Template("templates/Ember"));
    ASSERT_NE(ember, nullptr);
    // Both codes mean not owned: -2 is what a reset leaves, -1 is set by MakeMonsterUnlockable.
    // Either one must end as a grant at level 0.
    for (int code : {-2, -1}) {
        SavedValue<>::Reset();
        if (code == -1) ZanPlayerData::MakeMonsterUnlockable(*ember);
        engine::LogCapture log;
        InstantiateGame();
        Frames(1);
        EXPECT_EQ(log.Count("Monster Ember wasn't unlocked yet! Unlocking."), 1) << "code " << code;
        EXPECT_EQ(ZanPlayerData::GetMonsterLevel(*ember), 0);
        // The game has to be gone before the next pass resets the saved values. A live one would
        // grant Ember during that reset, before the pass has set its code.
        engine::Destroy(game);
        Frames(1);
    }
}

TEST_F(ZanGameControlsTest, AResetOfTheSavedValuesDuringARunGrantsTheDefaultMonstersAgain) {
    InstantiateGame();
    Frames(1);
    // Level 4 differs from the granted level 0, so the 0 read after the reset can only come from a
    // new grant.
    ZanPlayerData::SetMonsterLevel("Ember", 4);
    SavedValue<>::Reset();
    EXPECT_EQ(ZanPlayerData::GetMonsterLevel("Ember"), 0) << "a new player owns the default monster at once";
    engine::Destroy(game);
    Frames(1);
    SavedValue<>::Reset();
    EXPECT_LT(ZanPlayerData::GetMonsterLevel("Ember"), 0) << "a destroyed game grants nothing";
}

TEST_F(ZanGameControlsTest, DefaultMonsterAlreadyOwnedKeepsItsLevel) {
    // Level 0 is owned too: it must not be granted (and announced) again.
    for (int level : {0, 3}) {
        SavedValue<>::Reset();
        ZanPlayerData::SetMonsterLevel("Ember", level);
        // At level 0 the level alone cannot tell a second grant from none, so the event and the
        // log line are watched as well.
        int unlocked = 0;
        engine::ScopedConnection c = ZanPlayerData::MonsterUnlocked().Add([&](const ZanMonster&) { ++unlocked; });
        engine::LogCapture log;
        engine::SceneObject& instance = InstantiateGame();
        Frames(1);
        EXPECT_EQ(ZanPlayerData::GetMonsterLevel("Ember"), level);
        EXPECT_FALSE(log.Contains("wasn't unlocked yet")) << "level " << level;
        EXPECT_EQ(unlocked, 0) << "level " << level;
        engine::Destroy(&instance);
        Frames(1);
    }
}

TEST_F(ZanGameControlsTest, RegisteredInstanceConnectsCatalogAndLastWonLevel) {
    InstantiateGame();
    Frames(1);
    ASSERT_EQ(ZanGameControls::Instance(), game->GetComponent<ZanGameControls>());
    ASSERT_NE(ZanGameControls::MonsterCatalog(), nullptr);
    EXPECT_TRUE(ZanGameControls::MonsterCatalog()->Contains("Tide"));
    EXPECT_TRUE(ZanPlayerData::IsPlayableMonster(*ZanMonster::OfTemplate(Template("templates/Tide"))));
    EXPECT_FALSE(ZanPlayerData::IsPlayableMonster(*ZanMonster::OfTemplate(Template("templates/Grub"))));

    // Written through a separate object with the same key. The fixture cleared the source that
    // ZanFight asks, so the 6 it returns shows that the launch connected it.
    SavedValue<int>(SavedKeys::CurrentLevel, -1).SetValue(6);
    EXPECT_EQ(ZanGameControls::LastCompletedLevel(), 6);
    EXPECT_EQ(ZanFight::LastCompletedLevel(), 6);

    engine::Destroy(game);
    Frames(1);
    EXPECT_EQ(ZanGameControls::Instance(), nullptr);
    EXPECT_EQ(ZanGameControls::MonsterCatalog(), nullptr);
    EXPECT_EQ(ZanGameControls::LastCompletedLevel(), 6) << "read from the saved value without an instance";
}

TEST_F(ZanGameControlsTest, CommandsWithoutAnInstanceAreRefusedWithAWarning) {
    engine::LogCapture log;
    ZanGameControls::NextFight();
    ZanGameControls::ReplayFight();
    ZanGameControls::ReplayLevel();
    ZanGameControls::NextLevel();
    EXPECT_EQ(log.Count("no level manager is registered"), 4);
    EXPECT_EQ(ZanGameControls::LastCompletedLevel(), -1);
}

TEST_F(ZanGameControlsTest, NextLevelLoadsTheFollowingIndexBehindTheIntro) {
    InstantiateGame();
    Frames(1);
    engine::LogCapture log;
    // No fight has been won here: the command alone moves from index 0 to 1. The launch asked for
    // the intro once, and this asks a second time.
    ZanGameControls::NextLevel();
    EXPECT_TRUE(log.Contains("Starting level Dunes at index 1, fight 0"));
    EXPECT_EQ(introCallbacks.size(), 2u);
}

}  // namespace
