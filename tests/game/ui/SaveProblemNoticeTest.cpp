/*
 * Makes saving the coins fail by putting a directory where their save belongs, then gives coins
 * and looks at the notice on the authored screens. The failure is provoked once with the screens
 * built and once before they exist.
 */
#include "game/ui/SaveProblemNotice.h"

#include <gtest/gtest.h>

#include "game/flow/ZanPlayerData.h"
#include "platform/core/Find.h"
#include "platform/io/Storage.h"
#include "platform/ui/Text.h"
#include "tests/game/ui/ScreensTestSupport.h"

namespace zan::testing {
namespace {

class SaveProblemNoticeTest : public ScreensFixture {
protected:
    // Creating a child makes the money path itself a directory, so no file can be written under
    // that name. It has to be in place before GiveMoney runs.
    void BlockMoney() { engine::Storage::CreateDirectory(DataDir() + "/save3/money/in-the-way"); }
    SaveProblemNotice* Notice() { return engine::FindComponent<SaveProblemNotice>(true); }
    bool PanelShown() {
        SaveProblemNotice* notice = Notice();
        return notice && notice->_panel && notice->_panel->ActiveInHierarchy();
    }
};

TEST_F(SaveProblemNoticeTest, TellsThePlayerOnceWhenProgressCannotBeSaved) {
    Build();
    ASSERT_NE(Notice(), nullptr) << "the authored screens hold the notice";
    EXPECT_FALSE(PanelShown());
    BlockMoney();
    ZanPlayerData::GiveMoney(10);
    ASSERT_TRUE(PanelShown());
    auto* text = Notice()->_panel->GetComponentInChildren<engine::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->ShownText(), "Progress cannot be saved");
    Seconds(Notice()->_showSeconds + 0.1);
    EXPECT_FALSE(PanelShown()) << "it goes away by itself";
    ZanPlayerData::GiveMoney(10);
    EXPECT_FALSE(PanelShown()) << "once is enough";
    // The starting 200 plus twice 10: a failed save does not take back the amount in memory.
    EXPECT_EQ(ZanPlayerData::Money(), 220) << "the coins still count";
}

TEST_F(SaveProblemNoticeTest, AFailureBeforeTheScreensExistIsShownTooAndTapsPassThrough) {
    BlockMoney();
    ZanPlayerData::GiveMoney(5);  // before any screen listens
    Build();
    EXPECT_TRUE(PanelShown());
    Seconds(0.6);
    TapControl("PlayButton");  // the notice covers no control
    EXPECT_EQ(summons, 1);
}

}  // namespace
}  // namespace zan::testing
