/*
 * Checks the player's stored state: coins, monster levels and the last completed level, both as
 * the game reads them and as text in the save folder. The functions of ZanPlayerData are static
 * and share one state, so the steps within a test build on each other. Listeners record the events
 * as pairs or names to compare afterwards. No game object runs here, so no default monster is
 * granted and an unknown monster stays at -2.
 */
#include "game/flow/ZanPlayerData.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "game/combat/ZanMonster.h"
#include "game/saved/SavedKeys.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/io/Storage.h"
#include "tests/support/TestEngine.h"

using engine::Storage;

namespace {

class ZanPlayerDataTest : public zan::testing::EngineTest {
protected:
    std::string Text(const std::string& key) const { return Storage::ReadAllText(DataDir() + "/save3/" + key); }
    bool Exists(const std::string& key) const { return Storage::FileExists(DataDir() + "/save3/" + key); }
    // The object's name becomes the monster's name, which is also its key in the saved dictionary.
    // No template is involved.
    ZanMonster& Monster(const char* name) { return engine::SceneObject::Create(name).AddComponent<ZanMonster>(); }

    // Each pair holds the new total and the change that was asked for.
    std::vector<std::pair<int, int>> moneyEvents;
    // Declared after the vector it fills, so it is destroyed first and no event can reach a vector
    // that is gone.
    engine::ScopedConnection moneyListener =
        ZanPlayerData::MoneyChanged().Add([this](int now, int change) { moneyEvents.emplace_back(now, change); });
};

TEST_F(ZanPlayerDataTest, NewPlayerHas200CoinsWithoutAFile) {
    EXPECT_EQ(ZanPlayerData::Money(), 200);
    // The 200 coins are a default that reading does not store. The file appears with the first
    // change.
    EXPECT_FALSE(Exists("money"));
    ZanPlayerData::GiveMoney(15);
    EXPECT_EQ(Text("money"), "215");
    EXPECT_EQ(moneyEvents, (std::vector<std::pair<int, int>>{{215, 15}}));
}

TEST_F(ZanPlayerDataTest, UseMoneySpendsExactlyWhatIsThereAndRefusesMore) {
    EXPECT_TRUE(ZanPlayerData::CanAfford(200));
    EXPECT_FALSE(ZanPlayerData::CanAfford(201));
    EXPECT_FALSE(ZanPlayerData::UseMoney(201));
    EXPECT_FALSE(Exists("money")) << "a refused purchase touches nothing";
    EXPECT_TRUE(moneyEvents.empty());
    EXPECT_TRUE(ZanPlayerData::UseMoney(200));
    EXPECT_EQ(ZanPlayerData::Money(), 0);
    EXPECT_EQ(Text("money"), "0");
    EXPECT_EQ(moneyEvents, (std::vector<std::pair<int, int>>{{0, -200}}));
    ZanPlayerData::GiveMoney(-30);  // coins never go below none
    EXPECT_EQ(ZanPlayerData::Money(), 0);
    // The event reports the -30 asked for, although the total stayed at 0. Adding up the changes
    // therefore does not always give the total.
    EXPECT_EQ(moneyEvents.back(), std::make_pair(0, -30));
}

// Coin counts near the ends of their range (0 to the largest int) stop there
// instead of wrapping round: a count outside it would not read back.
TEST_F(ZanPlayerDataTest, MoneySaturatesAtTheLimitsOfItsRange) {
    constexpr int max = std::numeric_limits<int>::max(), min = std::numeric_limits<int>::min();
    struct Case {
        int stored;
        bool give;
        int amount;
        int after;
    };
    // The sums pass the limits in both directions: max - 10 + 20 would be 10 too high, and 5 - 30
    // would be -25. In the last case the negated amount is itself one more than the largest int,
    // so it cannot be computed as an int.
    const Case cases[] = {
        {max, true, 237, max},
        {max - 10, true, 20, max},
        {5, true, -30, 0},
        {5, true, min, 0},
        {0, false, min, max},  // spending a huge negative amount
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + (c.give ? " + " : " - ") + std::to_string(c.amount));
        // Sets the starting count directly, so each case is independent of the one before it.
        ZanPlayerData::MoneyAmount().SetValue(c.stored);
        if (c.give) ZanPlayerData::GiveMoney(c.amount);
        else EXPECT_TRUE(ZanPlayerData::UseMoney(c.amount));
        EXPECT_EQ(ZanPlayerData::Money(), c.after);
        EXPECT_EQ(Text("money"), std::to_string(c.after));
        EXPECT_EQ(moneyEvents.back().first, c.after);
    }
}

// A folder where the coins' file should be: the coins still count in play,
// and land on disk once the way is clear.
TEST_F(ZanPlayerDataTest, CoinsThatCannotBeSavedCountInPlayAndAreSavedLater) {
    // The folder takes the path of the coins' file and has a folder inside, so no file can be
    // written there.
    Storage::CreateDirectory(DataDir() + "/save3/money/in-the-way");
    engine::LogCapture log;
    ZanPlayerData::GiveMoney(40);
    EXPECT_EQ(ZanPlayerData::Money(), 240);
    EXPECT_EQ(moneyEvents.back(), std::make_pair(240, 40));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Progress cannot be saved"));
    Storage::DeleteDirectory(DataDir() + "/save3/money");
    // Spending works on the count in memory, 240 - 15 = 225, so the 40 coins that failed to save
    // reach the disk with this write.
    EXPECT_TRUE(ZanPlayerData::UseMoney(15));
    EXPECT_EQ(Text("money"), "225");
}

TEST_F(ZanPlayerDataTest, LevelCodesGiveUnlockStatus) {
    ZanMonster& ember = Monster("Ember");
    std::vector<std::string> unlocked;
    engine::ScopedConnection c =
        ZanPlayerData::MonsterUnlocked().Add([&](const ZanMonster& m) { unlocked.push_back(m.Name()); });

    // The code carries the status: 0 and above is owned at that level, -1 is on offer, and
    // anything lower is locked. A monster with no entry reads as -2.
    EXPECT_EQ(ZanPlayerData::GetMonsterLevel(ember), -2);
    EXPECT_EQ(ZanPlayerData::GetMonsterUnlockStatus(ember), MonsterUnlockStatus::Locked);
    ZanPlayerData::MakeMonsterUnlockable(ember);
    EXPECT_EQ(ZanPlayerData::GetMonsterUnlockStatus(ember), MonsterUnlockStatus::Available);
    EXPECT_TRUE(ZanPlayerData::IsMonsterAvailableForUnlock(ember));
    // Putting a monster on offer is not an unlock, so the event waits for the grant.
    EXPECT_TRUE(unlocked.empty());
    ZanPlayerData::GrantMonster(ember, 0);
    EXPECT_EQ(ZanPlayerData::GetMonsterUnlockStatus(ember), MonsterUnlockStatus::Unlocked);
    EXPECT_TRUE(ZanPlayerData::IsMonsterUnlocked(ember));
    EXPECT_EQ(unlocked, (std::vector<std::string>{"Ember"}));
    EXPECT_EQ(Text("unlockedMonsters"), "{\"Ember\":0}");
    // An owned kind can be put back on offer.
    ZanPlayerData::MakeMonsterUnlockable(ember);
    // The offer overwrites the level, so the level the monster had is lost.
    EXPECT_EQ(ZanPlayerData::GetMonsterLevel("Ember"), -1);
    // Codes are not validated; anything below -1 reads as locked.
    ZanPlayerData::SetMonsterLevel("Ember", -9);
    EXPECT_EQ(ZanPlayerData::GetMonsterUnlockStatus(ember), MonsterUnlockStatus::Locked);
}

TEST_F(ZanPlayerDataTest, SetMonsterLevelRewritesTheWholeDictionary) {
    ZanPlayerData::SetMonsterLevel("Ember", 2);
    ZanPlayerData::SetMonsterLevel("Grub", 0);
    ZanPlayerData::SetMonsterLevel("Ember", 3);
    // Ember appears once with its latest level, and Grub's entry survives the later write to
    // Ember.
    EXPECT_EQ(Text("unlockedMonsters"), "{\"Ember\":3,\"Grub\":0}");
    EXPECT_EQ(ZanPlayerData::GetMonsterLevel("ember"), -2) << "names compare exactly";
}

TEST_F(ZanPlayerDataTest, ResetReturnsToANewPlayer) {
    ZanPlayerData::GiveMoney(100);
    ZanPlayerData::SetMonsterLevel("Ember", 1);
    SavedValue<int>(SavedKeys::CurrentLevel, 0).SetValue(4);
    SavedValue<>::Reset();
    EXPECT_EQ(ZanPlayerData::Money(), 200);
    EXPECT_EQ(ZanPlayerData::GetMonsterLevel("Ember"), -2);
    // The saved 4 is gone, so the object falls back to the default it was given, which is -1 here
    // and not the 0 used for the write.
    EXPECT_EQ(SavedValue<int>(SavedKeys::CurrentLevel, SavedKeys::LastCompletedLevelDefault).Value(), -1);
}

TEST_F(ZanPlayerDataTest, SecondMoneyObjectSeesWritesButItsObserversAreNotTold) {
    SavedValue<int> gameplayMoney(SavedKeys::Money, SavedKeys::GameplayMoneyDefault);
    // Nothing is stored yet, so each object answers with its own default: 0 here, while
    // ZanPlayerData gives 200 for the same key.
    EXPECT_EQ(gameplayMoney.Value(), 0);
    std::vector<int> seen;
    auto h = gameplayMoney.Subscribe([&](const int& v) { seen.push_back(v); });
    ZanPlayerData::GiveMoney(1);
    // The coin is added to the 200 of ZanPlayerData and the sum is stored, so this object now
    // reads 201 instead of its default.
    EXPECT_EQ(gameplayMoney.Value(), 201);
    // The 0 was delivered on subscribing. The write went through another object, so no second call
    // follows.
    EXPECT_EQ(seen, (std::vector<int>{0}));
}

TEST_F(ZanPlayerDataTest, NoKindIsPlayableWithoutACatalog) {
    // With no source to ask, the answer is a plain no, even for a monster named like one in the
    // catalog.
    ZanPlayerData::SetPlayerCatalogSource(nullptr);
    EXPECT_FALSE(ZanPlayerData::IsPlayableMonster(Monster("Ember")));
}

}  // namespace
