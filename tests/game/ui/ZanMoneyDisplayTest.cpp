/*
 * Checks that the coin label starts at the player's amount and then counts over time to each new
 * one, up or down, following changes made through ZanPlayerData.
 */
#include "game/ui/ZanMoneyDisplay.h"

#include <gtest/gtest.h>

#include "game/flow/ZanPlayerData.h"
#include "tests/platform/ui/UIFixture.h"
#include "tests/support/ShippedTexts.h"

namespace zan::testing {
namespace {

class ZanMoneyDisplayTest : public UIFixture {
protected:
    ZanMoneyDisplayTest() {
        LoadShippedTexts();
        auto& o = MakeElement("Coins", MakeCanvas(), {0, 0}, {200, 60});
        text = &o.AddComponent<engine::Text>();
        display = &o.AddComponent<ZanMoneyDisplay>();
    }
    engine::Text* text;
    ZanMoneyDisplay* display;
};

TEST_F(ZanMoneyDisplayTest, ShowsTheCoinsAtOnceAndCountsToEachNewAmountOverASecond) {
    Frames(1);
    EXPECT_EQ(text->GetText(), "200") << "a new player's coins";
    ZanPlayerData::GiveMoney(100);
    // Partway through the count of one second. The next wait brings it to 1.05 s, just past the
    // end.
    Seconds(0.3);
    EXPECT_GT(display->Shown(), 200);
    EXPECT_LT(display->Shown(), 300);
    Seconds(0.75);
    EXPECT_EQ(text->GetText(), "300");
    ASSERT_TRUE(ZanPlayerData::UseMoney(260));
    Seconds(1.05);
    EXPECT_EQ(text->GetText(), "40") << "it counts down too";
}

TEST_F(ZanMoneyDisplayTest, CountsOverItsTunedTime) {
    // Set before the first frame and well under the default second, so 0.25 s is enough only if
    // the field is used.
    display->_countSeconds = 0.2f;
    Frames(1);
    ZanPlayerData::GiveMoney(100);
    Seconds(0.25);
    EXPECT_EQ(text->GetText(), "300");
}

TEST_F(ZanMoneyDisplayTest, StandsStillWhileTheGameIsPaused) {
    Frames(1);
    engine::Time::SetTimeScale(0);
    ZanPlayerData::GiveMoney(50);
    Seconds(2);
    EXPECT_EQ(text->GetText(), "200");
    // The pause used up none of the count, so a full second is still needed.
    engine::Time::SetTimeScale(1);
    Seconds(1.05);
    EXPECT_EQ(text->GetText(), "250");
}

}  // namespace
}  // namespace zan::testing
