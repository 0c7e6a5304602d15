/*
 * Checks a level table of three rows, where the stored level may lie past the last row while
 * look-ups use the nearest one: level 7 stays 7 and prints as 8, yet reads row 2.
 */
#include "game/combat/ZanMonsterLevel.h"

#include <gtest/gtest.h>

#include "tests/game/combat/CombatTestSupport.h"

namespace {

TEST(ZanMonsterLevelTest, RowsAreClampedForLookUpOnly) {
    auto t = combat_test::MakeTable({10, 20, 30});
    t->SetLevel(7);
    EXPECT_EQ(t->Level(), 7);
    EXPECT_FLOAT_EQ(t->MaxHP(), 30);
    EXPECT_EQ(t->ToString(), "8");
    EXPECT_FLOAT_EQ(t->GetMaxHP(-3), 10);
    EXPECT_EQ(t->GetUpgradeCost(1), 20);
    EXPECT_EQ(t->GetNormalAttack(9), t->GetDetails(2).NormalAttack) << "the row's own record, not a copy";
}

TEST(ZanMonsterLevelTest, IsMaxFromTheLastRowOn) {
    auto t = combat_test::MakeTable({10, 20, 30});
    // Level 5 has no row of its own but still counts as the maximum.
    for (auto [level, isMax] : {std::pair{0, false}, {1, false}, {2, true}, {5, true}}) {
        t->LevelChanged(level);
        EXPECT_EQ(t->IsMax(), isMax) << level;
        EXPECT_EQ(static_cast<int>(*t), level);
    }
}

}  // namespace
