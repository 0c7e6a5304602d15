#include "game/autoplay/CoinLedger.h"

#include <gtest/gtest.h>

#include <limits>

#include "game/flow/ZanPlayerData.h"
#include "tests/support/TestEngine.h"

namespace {

class CoinLedgerTest : public zan::testing::EngineTest {};

// A full purse keeps what it can: the rest is over the limit, and the saved
// count still follows from the ledger.
TEST_F(CoinLedgerTest, CoinsAFullPurseCannotTakeAreCountedOverTheLimit) {
    constexpr int limit = std::numeric_limits<int>::max();
    ZanPlayerData::GiveMoney(limit - 200 - 50);  // 50 short of the limit
    CoinLedger ledger;
    ZanPlayerData::GiveMoney(30);
    ZanPlayerData::GiveMoney(70);  // 20 of these fit
    ZanPlayerData::GiveMoney(5);
    ASSERT_TRUE(ZanPlayerData::UseMoney(100));
    ZanPlayerData::GiveMoney(40);
    EXPECT_EQ(ledger.OverTheLimit(), 55);
    EXPECT_EQ(ledger.Spent(), 100);
    EXPECT_EQ(ZanPlayerData::Money(), limit - 60);
    EXPECT_EQ(static_cast<long long>(ledger.Start()) + 30 + 70 + 5 + 40 - ledger.Spent() - ledger.OverTheLimit(),
              ZanPlayerData::Money());
    EXPECT_EQ(ledger.Line().substr(ledger.Line().find(", 100 spent")), ", 100 spent, 55 over the limit");
}

}  // namespace
