// The post-battle unlock dialog over a real level flow: Grub is a catalog
// kind of the test data that the player does not own.
#include "game/ui/ZanUnlockUI.h"

#include <gtest/gtest.h>

#include "game/ui/ZanMonsterPortrait.h"
#include "tests/game/ui/ScreensTestSupport.h"

using namespace engine;

namespace zan::testing {
namespace {

// Keeps one built scene over several fights. BeatGrub ends just as the unlock dialog is due, the
// test answers it, and NextFight leads from the win screen to where BeatGrub can be called again.
class ZanUnlockUITest : public ScreensFixture {
protected:
    ZanUnlockUITest() {
        // Simulated ads last one second, so a test can sit through one. A test that changes the
        // settings later calls Configure again.
        sim.rewardedSeconds = 1;
        AdMediationSdk::Configure(sim);
    }

    void BeatGrub() {
        // A null dialog means that nothing is built yet, so only the first call builds the scene
        // and taps PLAY. Later calls summon straight away and rely on NextFight having run before
        // them.
        if (!dialog) {
            Build(true);
            dialog = ZanUnlockUI::Instance();
            // A fatal assertion leaves only this helper, not the test that called it, which is why
            // callers wrap the call in ASSERT_NO_FATAL_FAILURE.
            ASSERT_NE(dialog, nullptr);
            Seconds(0.6);
            TapControl("PlayButton");
        }
        Summon();
        fight->Fighters().second->TakeDamage(1000);
        Seconds(ZanFight::PostBattleDelay + 0.02);
    }
    // From the win screen to the next fight against Grub (after the level's
    // last fight, through the intro screen of the next level).
    void NextFight() {
        Seconds(2);
        TapControl("NextButton");
        Seconds(1.5);
        if (Shown("PlayButton")) {
            TapControl("PlayButton");
            Seconds(0.5);
        }
    }
    // The level doubles as an ownership code: -2 is a locked kind, -1 one that is available but
    // not owned, and 0 or more an owned one.
    int GrubCode() { return ZanPlayerData::GetMonsterLevel("Grub"); }

    ZanUnlockUI* dialog = nullptr;
};

TEST_F(ZanUnlockUITest, BeatingALockedCatalogKindOffersItBeforeTheWinScreen) {
    ASSERT_NO_FATAL_FAILURE(BeatGrub());
    EXPECT_TRUE(dialog->Displayed());
    EXPECT_EQ(dialog->OfferedName(), "Grub");
    EXPECT_EQ(GrubCode(), -1) << "available while offered";
    ASSERT_NE(dialog->DisplayedMonster(), nullptr);
    EXPECT_EQ(dialog->DisplayedMonster()->Name(), "Grub");
    EXPECT_TRUE(ZanMonsterPortrait::Instance()->Object().ActiveSelf()) << "the stage shows it";
    // A whole second goes by without an answer, to show that the win screen waits for the player
    // and not for a timer.
    Seconds(1);
    EXPECT_TRUE(dialog->Displayed());
    EXPECT_FALSE(win->IsShown()) << "the win screen waits for the dialog";
    EXPECT_FALSE(Shown("NextButton"));
}

TEST_F(ZanUnlockUITest, EachAnswerLeavesTheKindAsItShouldAndTheWinScreenFollows) {
    struct Case {
        const char* control;
        bool finishAd;
        int code;
    };
    // Skipping leaves the kind available at -1 and the plain unlock makes it owned at 0. The ad
    // button gives 0 only when the ad runs to its end; closing the ad early leaves -1, just like a
    // skip.
    for (const Case& c : {Case{"DialogSkipButton", false, -1}, Case{"DialogUnlockButton", false, 0},
                          Case{"DialogUnlockAdButton", true, 0}, Case{"DialogUnlockAdButton", false, -1}}) {
        SCOPED_TRACE(std::string(c.control) + (c.finishAd ? " (ad watched)" : ""));
        // Each row starts from a locked Grub. Without this the 0 left by the second row would
        // count as owned, and the third fight would offer nothing.
        ZanPlayerData::SetMonsterLevel("Grub", -2);
        // In the first row no scene exists yet, so there is no win screen to leave.
        if (dialog) NextFight();
        ASSERT_NO_FATAL_FAILURE(BeatGrub());
        ASSERT_TRUE(dialog->Displayed());
        Seconds(0.5);
        TapControl(c.control);
        if (std::string(c.control) == "DialogUnlockAdButton") {
            // Two frames let the ad come up before it is waited out or closed.
            Frames(2);
            if (c.finishAd)
                Seconds(sim.rewardedSeconds + 0.5);
            else
                TapControl("AdCloseButton");  // a closed ad is a skip
        }
        EXPECT_FALSE(dialog->Displayed());
        EXPECT_EQ(GrubCode(), c.code);
        Frames(2);
        EXPECT_TRUE(win->Object().ActiveSelf()) << "the win screen opens once the dialog closes";
    }
}

// Three wins in a row: the skip after the first leaves -1, so the second offers Grub again; the
// unlock then gives 0, so the third queues nothing and goes on to the win screen.
TEST_F(ZanUnlockUITest, ASkippedKindIsOfferedAgainAndAnOwnedOneIsNot) {
    ASSERT_NO_FATAL_FAILURE(BeatGrub());
    Seconds(0.5);
    TapControl("DialogSkipButton");
    NextFight();
    ASSERT_NO_FATAL_FAILURE(BeatGrub());
    EXPECT_TRUE(dialog->Displayed()) << "still available, so offered again";
    TapControl("DialogUnlockButton");
    NextFight();
    ASSERT_NO_FATAL_FAILURE(BeatGrub());
    EXPECT_FALSE(dialog->Displayed()) << "owned now";
    EXPECT_TRUE(ZanUnlockUI::Queue().empty());
    Frames(1);
    EXPECT_TRUE(win->Object().ActiveSelf());
}

TEST_F(ZanUnlockUITest, WithoutAReadyAdTheAdButtonIsOffButSkipWorks) {
    sim.readiness = AdSimulatorSettings::Readiness::NeverReady;
    // The constructor has already configured the simulator with ads available, so the changed
    // settings are passed on again, before the scene is built.
    AdMediationSdk::Configure(sim);
    ASSERT_NO_FATAL_FAILURE(BeatGrub());
    ASSERT_TRUE(dialog->Displayed());
    EXPECT_FALSE(Shown("DialogUnlockAdButton"));
    Seconds(0.5);
    TapControl("DialogSkipButton");
    EXPECT_EQ(GrubCode(), -1);
}

TEST_F(ZanUnlockUITest, QueuedKindsAreOfferedInOrderAndOwnedOnesAreDroppedSoTheRoutineEnds) {
    Build(true);
    dialog = ZanUnlockUI::Instance();
    Seconds(0.5);
    // The same kind twice (as the debug "unlock all" can queue it) and Ember,
    // owned already (the default monster).
    const ZanMonster* grub = ZanMonster::OfTemplate(TemplateRef(Content::LoadTemplate("templates/Grub")));
    const ZanMonster* emberKind = ZanMonster::OfTemplate(ember);
    ZanUnlockUI::AddMonsterToQueue(*grub);
    ZanUnlockUI::AddMonsterToQueue(*grub);
    ZanUnlockUI::AddMonsterToQueue(*emberKind);
    // The level is written after the queueing and before the routine starts, so Ember is in the
    // queue but owned when its turn comes.
    ZanPlayerData::SetMonsterLevel("Ember", 3);  // owned again before its turn
    bool done = false;
    auto routine = ZanUnlockUI::CheckUnlockQueue(*manager).AddOnComplete([&](float) { done = true; }).Run();
    EXPECT_TRUE(dialog->Displayed()) << "the first dialog opens at once";
    // Three entries went in and the first Grub is on offer, so one Grub and Ember remain; the
    // duplicate is not merged.
    EXPECT_EQ(ZanUnlockUI::Queue(), (std::vector<std::string>{"Grub", "Ember"}));
    TapControl("DialogUnlockButton");
    // The unlock sets Grub to 0, which makes the second Grub an owned kind as well. The routine
    // drops it and then Ember without opening a dialog, and completes.
    Frames(3);
    EXPECT_FALSE(dialog->Displayed()) << "Grub again and Ember are both owned: nothing left to offer";
    EXPECT_TRUE(ZanUnlockUI::Queue().empty());
    EXPECT_TRUE(done);
    EXPECT_EQ(GrubCode(), 0);
    EXPECT_EQ(ZanPlayerData::GetMonsterLevel("Ember"), 3) << "queued but owned: its level is kept";
}

TEST_F(ZanUnlockUITest, DebugUnlockAllQueuesTheWholeCatalogAndOffersItAtTheNextWin) {
    ASSERT_NO_FATAL_FAILURE(BeatGrub());
    TapControl("DialogUnlockButton");
    NextFight();
    // Both kinds are owned at this point, Ember by default and Grub through the unlock above, so
    // the call has to take both back to -1 before they can be offered.
    ZanUnlockUI::DebugUnlockAll();
    EXPECT_EQ(ZanUnlockUI::Queue(), (std::vector<std::string>{"Ember", "Grub"})) << "catalog order";
    EXPECT_EQ(ZanPlayerData::GetMonsterLevel("Ember"), -1) << "owned kinds become available again";
    EXPECT_EQ(GrubCode(), -1);
    ASSERT_NO_FATAL_FAILURE(BeatGrub());
    EXPECT_EQ(dialog->OfferedName(), "Ember");
    TapControl("DialogSkipButton");
    // The next offer opens in the same dialog within a frame of the answer.
    Frames(1);
    EXPECT_EQ(dialog->OfferedName(), "Grub") << "then the next in the queue";
    EXPECT_TRUE(dialog->Displayed());
}

}  // namespace
}  // namespace zan::testing
