/*
 * Checks how a level pairs fights with arenas in its scenery. Load puts one shared scenery in
 * place and resets the current fight to -1, GetFight moves to the next arena when the fight
 * changes, and CurrentFightCompleted with NextFight walks through what is left. Arenas are
 * compared by their index in the current scenery, so a test needs scenery loaded before it asks
 * for one.
 */
#include "game/flow/Level.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/combat/FightScene.h"
#include "game/combat/LevelEnvironment.h"
#include "platform/content/Content.h"
#include "platform/core/Log.h"
#include "tests/game/flow/FlowTestSupport.h"

namespace {

using flow_test::FlowTest;

class LevelTest : public FlowTest {
protected:
    std::shared_ptr<Level> Swamp() { return engine::Content::LoadAsset<Level>("levels/Swamp"); }
    // Dereferences the shared scenery, so it must be loaded. A pair without an arena, or with one
    // from replaced scenery, gives -1.
    static int ArenaIndex(const Level::FightPair& pair) {
        const auto& arenas = Level::EnvironmentInstance()->FightScenes();
        for (std::size_t i = 0; i < arenas.size(); ++i)
            if (arenas[i].Get() == pair.first) return static_cast<int>(i);
        return -1;
    }
};

TEST_F(LevelTest, FreshLoadAdvancesTheArenaForTheFirstFightAndEveryDifferentFight) {
    auto level = Swamp();  // FirstFightSceneIndex 0, three arenas, three fights
    ASSERT_NE(level->Load(), nullptr);
    EXPECT_EQ(level->CurrentFightSceneIndex(), 0);

    // Load left the current fight at -1, so fight 0 counts as a change and the arena goes from 0
    // to 1. Fight 1 then gives 2, and fight 2 gives 3, which wraps to 0.
    auto first = level->GetFight(0);
    EXPECT_EQ(ArenaIndex(first), 1);
    EXPECT_EQ(first.second, level->Fights[0]);
    EXPECT_EQ(ArenaIndex(level->GetFight(0)), 1) << "asking again for the same fight keeps the arena";
    EXPECT_EQ(ArenaIndex(level->GetFight(1)), 2);
    EXPECT_EQ(ArenaIndex(level->GetFight(2)), 0) << "wraps around";
}

TEST_F(LevelTest, FightIndexOutsideTheLevelIsTheEmptyPairAndLogged) {
    engine::LogCapture log;
    auto level = Swamp();
    level->Load();
    // The values just outside the valid range 0 to 2. After Load the current fight is also -1, so
    // that index must be refused and not taken for a repeat of the current fight.
    for (int index : {-1, 3}) {
        auto pair = level->GetFight(index);
        EXPECT_EQ(pair.first, nullptr);
        EXPECT_EQ(pair.second, nullptr);
        EXPECT_TRUE(log.Contains("Getting fight: " + std::to_string(index)));
    }
    EXPECT_EQ(level->CurrentFightSceneIndex(), 0) << "a refused index moves no arena";
}

TEST_F(LevelTest, GetFightWithoutSceneryLoadsItWithoutMovingOn) {
    auto level = Swamp();
    auto pair = level->GetFight(1);
    ASSERT_NE(Level::EnvironmentInstance(), nullptr);
    // When GetFight has to load the scenery itself, the pair uses the starting arena 0, unlike a
    // fight asked for after Load.
    EXPECT_EQ(ArenaIndex(pair), 0);
    EXPECT_EQ(level->CurrentFightIndex(), 1);
}

TEST_F(LevelTest, LoadReplacesTheOneSceneryAndKeepsWonFights) {
    auto level = Swamp();
    LevelEnvironment* first = level->Load();
    engine::Ref<LevelEnvironment> firstRef(first);
    level->GetFight(0);
    level->CurrentFightCompleted();
    EXPECT_EQ(level->FightsLeft(), 2);

    LevelEnvironment* second = level->Load();
    // The old scenery lives until the end of the frame, so the two addresses cannot coincide by
    // reuse.
    EXPECT_NE(second, first);
    EXPECT_EQ(Level::EnvironmentInstance(), second);
    EXPECT_EQ(level->CurrentFightIndex(), -1);
    EXPECT_EQ(level->FightsLeft(), 2) << "Load keeps the fights won";
    Frames(1);
    EXPECT_FALSE(firstRef) << "the previous scenery is destroyed at the end of the frame";
}

TEST_F(LevelTest, NextFightWalksTheRemainingFightsInTheSameArena) {
    auto level = Swamp();
    level->Load();
    auto first = level->GetFight(0);
    level->CurrentFightCompleted();
    auto next = level->NextFight();
    EXPECT_EQ(next.second, level->Fights[1]);
    EXPECT_EQ(next.first, first.first) << "the index already equals the current one: no arena change";

    level->CurrentFightCompleted();
    level->NextFight();
    level->CurrentFightCompleted();
    EXPECT_EQ(level->FightsLeft(), 0);
    // Three completions have used up the three fights, so there are no specs to return.
    EXPECT_EQ(level->NextFight().second, nullptr);
}

TEST_F(LevelTest, SceneryTemplateWithoutEnvironmentIsRefused) {
    engine::LogCapture log;
    Level level;
    level._name = "Broken";
    level._environmentTemplate = Template("templates/Grub");
    EXPECT_EQ(level.Load(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has no LevelEnvironment"));
    // Makes index 0 valid, so the null arena below comes from the failed scenery and not from the
    // range check.
    level.Fights.push_back(std::make_shared<Level::FightSpecs>());
    EXPECT_EQ(level.GetFight(0).first, nullptr);
}

}  // namespace
