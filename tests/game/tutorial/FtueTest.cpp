/*
 * Moves the static tutorial through its steps and checks what each move tells observers, writes to
 * storage and does to the game clock. Two channels are watched: State() subscribers hear each
 * change of step, while FTUEProgress, collected in `raised`, stays silent for the step that a
 * timer makes. Several tests relaunch the engine midway, after which the tutorial has to be
 * connected again before it is stepped.
 */
#include "game/tutorial/Ftue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "framework/saved/SavedValue.h"
#include "game/combat/FightGuide.h"
#include "game/saved/SavedKeys.h"
#include "game/summoning/ZanSummonButton.h"
#include "game/tutorial/TutorialSteps.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/io/Storage.h"
#include "services/ads/AdManager.h"
#include "tests/game/tutorial/TutorialTestSupport.h"
#include "tests/support/TestEngine.h"

using engine::Time;

namespace zan::testing {
namespace {

// `raised` is declared before the connection that fills it, so the connection is dropped first on
// destruction.
class FtueTest : public EngineTest {
protected:
    // The fixture's fresh engine is a fresh launch of the tutorial.
    FtueTest() {
        Ftue::Connect();
        progress = Ftue::FTUEProgress().Add([this](FtueState s) { raised.push_back(s); });
    }
    // The buttons stand alone without a panel, so the tests switch them with Enable instead of
    // clicks.
    ZanSummonButton& Sign(char element) {
        auto& b = engine::SceneObject::Create(std::string("Sign") + element).AddComponent<ZanSummonButton>();
        b._element = element;
        return b;
    }
    // Reads the file itself, so the check covers what a later launch would find and not a value
    // held in memory.
    std::string SavedFlagText() const {
        return engine::Storage::ReadAllText(engine::Storage::PersistentDataPath() + "/save3/ftue");
    }

    std::vector<FtueState> raised;
    engine::ScopedConnection progress;
};

TEST_F(FtueTest, AFreshInstallWalksEveryStepInOrderAndRemembersTheCompletion) {
    EXPECT_TRUE(Ftue::ftueEnabled());
    EXPECT_EQ(Ftue::State().Value(), FtueState::Start);
    std::vector<FtueState> seen;
    // Subscribing reports the current step at once, so `seen` begins with Start, while `raised`
    // begins one step later.
    auto sub = Ftue::State().Subscribe([&](const FtueState& s) { seen.push_back(s); });
    bool enabledAtComplete = true;
    // Samples the flag from inside the notification, since checking it afterwards could not show
    // which of the two changed first.
    auto atEnd = Ftue::State().Subscribe([&](const FtueState& s) {
        if (s == FtueState::TutorialComplete) enabledAtComplete = Ftue::ftueEnabled();
    });
    // Sixteen steps with Start as the first leave fifteen moves.
    for (int i = 0; i < 15; ++i) Ftue::Progress();

    std::vector<FtueState> expected;
    for (int s = 1; s <= 16; ++s) expected.push_back(static_cast<FtueState>(s));
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(raised, std::vector<FtueState>(expected.begin() + 1, expected.end()));
    EXPECT_FALSE(enabledAtComplete) << "the flag is cleared before TutorialComplete is told";
    EXPECT_FALSE(Ftue::ftueEnabled());
    EXPECT_EQ(SavedFlagText(), "false");

    raised.clear();
    // Moving past the last step throws before anything changes: the step stays and no event is
    // raised.
    EXPECT_THROW(Ftue::Progress(), std::out_of_range);
    EXPECT_EQ(Ftue::State().Value(), FtueState::TutorialComplete);
    EXPECT_TRUE(raised.empty());
    EXPECT_THROW(Ftue::StepAfter(FtueState::None), std::out_of_range) << "None has no next step either";
}

TEST_F(FtueTest, TheFlagIsSavedOnceAndOnlyByTheLastStep) {
    // Every write of "ftue", with the step the tutorial stood in when it came.
    std::vector<std::pair<FtueState, std::string>> writes;
    // Records the step at the moment of writing, which is how the order of saving and moving on
    // can be checked.
    engine::ScopedConnection stored =
        SavedValue<>::Stored().Add([&](const std::string& key, const std::string& text) {
            if (key == SavedKeys::Ftue) writes.emplace_back(Ftue::State().Value(), text);
        });
    while (Ftue::State().Value() != FtueState::WaitForUpgrade) {
        Ftue::Progress();
        ASSERT_TRUE(writes.empty()) << "saved in step " << static_cast<int>(Ftue::State().Value());
        ASSERT_FALSE(engine::Storage::FileExists(engine::Storage::PersistentDataPath() + "/save3/ftue"));
        ASSERT_TRUE(Ftue::ftueEnabled());
    }
    Ftue::Progress();
    // The write still sees WaitForUpgrade, so the flag is on disk before the step changes.
    EXPECT_EQ(writes, (std::vector<std::pair<FtueState, std::string>>{{FtueState::WaitForUpgrade, "false"}}))
        << "one write, before TutorialComplete is told";
    EXPECT_EQ(Ftue::State().Value(), FtueState::TutorialComplete);
}

TEST_F(FtueTest, SignsAdvanceOnlyOnASwitchedOnThenFWithNoListenerLeft) {
    auto& a = Sign('A');
    auto& f = Sign('F');
    auto& i = Sign('I');
    // Taken as a baseline, so the checks measure the tutorial's own listener and do not depend on
    // what else is connected.
    const std::size_t listenersBefore = ZanSummonButton::SignActivated().ListenerCount();
    a.Enable(true);
    EXPECT_EQ(Ftue::State().Value(), FtueState::Start) << "no listener before the play button";
    Ftue::Progress();
    f.Enable(true);
    a.Enable(false);
    i.Enable(true);
    EXPECT_EQ(Ftue::State().Value(), FtueState::Summon1);
    a.Enable(true);
    EXPECT_EQ(Ftue::State().Value(), FtueState::Summon2);
    a.Enable(true);
    // Summon2 waits for F in the same way, and F going off is not enough.
    f.Enable(false);
    EXPECT_EQ(Ftue::State().Value(), FtueState::Summon2);
    f.Enable(true);
    EXPECT_EQ(Ftue::State().Value(), FtueState::WaitForBattle);

    EXPECT_EQ(ZanSummonButton::SignActivated().ListenerCount(), listenersBefore) << "no listener left behind";
}

TEST_F(FtueTest, ASignListenerOutsideTheSummonStepsRemovesItself) {
    auto& a = Sign('A');
    const std::size_t listenersBefore = ZanSummonButton::SignActivated().ListenerCount();
    Ftue::Progress();  // Summon1, listening
    Ftue::Progress();
    Ftue::Progress();  // WaitForBattle without a sign: the listener is stale
    // Leaving the summon steps by Progress does not disconnect the listener; it stays until the
    // next sign event reaches it.
    EXPECT_EQ(ZanSummonButton::SignActivated().ListenerCount(), listenersBefore + 1);
    a.Enable(true);  // the stale listener drops itself
    EXPECT_EQ(ZanSummonButton::SignActivated().ListenerCount(), listenersBefore);
    EXPECT_EQ(Ftue::State().Value(), FtueState::WaitForBattle);
}

TEST_F(FtueTest, ProgressIfStateNeedsTheStateAndTheTutorialEnabled) {
    Ftue::ProgressIfState(FtueState::Summon1);
    EXPECT_EQ(Ftue::State().Value(), FtueState::Start);
    Ftue::ProgressIfState(FtueState::Start);
    EXPECT_EQ(Ftue::State().Value(), FtueState::Summon1);
    // The step remains Summon1, so the next call names the right step and only the cleared flag
    // can hold it back.
    Ftue::MarkFtueComplete();
    Ftue::ProgressIfState(FtueState::Summon1);
    EXPECT_EQ(Ftue::State().Value(), FtueState::Summon1);
    EXPECT_FALSE(TutorialSteps::Running()) << "combat sees the tutorial off";
    EXPECT_FALSE(AdManager::TutorialEnabled());
}

TEST_F(FtueTest, DefendAndSpecialPausesStopTheClockAndTheInputsRestoreIt) {
    StepTo(FtueState::WaitForEnemy);
    Ftue::Progress();
    EXPECT_EQ(Ftue::State().Value(), FtueState::WaitForDefend);
    // The clock is between full speed and zero after 0.4 seconds and stands still by 0.8.
    Seconds(0.4);
    EXPECT_GT(Time::TimeScale(), 0.0) << "the clock eases to its stop";
    EXPECT_LT(Time::TimeScale(), 1.0);
    Seconds(0.4);
    Frames(1);
    EXPECT_EQ(Time::TimeScale(), 0.0);
    Seconds(5);
    EXPECT_EQ(Ftue::State().Value(), FtueState::WaitForDefend) << "paused: nothing moves on by itself";

    Ftue::Progress();  // the first defend
    EXPECT_EQ(Ftue::State().Value(), FtueState::PreSpecial);
    EXPECT_FALSE(Ftue::HoldsPause());
    // The pause is released at once, but the clock's return to full speed is checked a frame
    // later.
    Frames(1);
    EXPECT_EQ(Time::TimeScale(), 1.0);
    EXPECT_TRUE(Ftue::PreSpecialStepPending());
    // No move by 5.9 seconds and a move by 6.1 put the delay before WaitForSpecial at about six
    // seconds.
    Seconds(5.9);
    EXPECT_EQ(Ftue::State().Value(), FtueState::PreSpecial);
    Seconds(0.2);
    EXPECT_EQ(Ftue::State().Value(), FtueState::WaitForSpecial);
    EXPECT_TRUE(raised.back() == FtueState::PreSpecial) << "the timed step raises no FTUEProgress";
    // Long enough for the second stop to finish easing.
    Seconds(1);
    Frames(1);
    EXPECT_EQ(Time::TimeScale(), 0.0);

    Ftue::Progress();  // the special
    EXPECT_EQ(Ftue::State().Value(), FtueState::Finished);
    Frames(1);
    EXPECT_EQ(Time::TimeScale(), 1.0);
}

TEST_F(FtueTest, ASubscriberProgressingAtFinishedMovesTwoStepsInOneCall) {
    StepTo(FtueState::WaitForSpecial);
    std::vector<FtueState> seen;
    // Subscribed before the watcher, so its nested Progress runs before the watcher has heard
    // Finished. The watcher must still get both steps in order.
    auto enemy = Ftue::State().Subscribe([](const FtueState& s) {
        if (s == FtueState::Finished) Ftue::Progress();
    });
    auto watcher = Ftue::State().Subscribe([&](const FtueState& s) { seen.push_back(s); });
    // Drops the step reported on subscribing, and the next line drops the events from StepTo.
    seen.clear();
    raised.clear();
    Ftue::Progress();
    EXPECT_EQ(Ftue::State().Value(), FtueState::WaitForMainMenu);
    EXPECT_EQ(seen, (std::vector<FtueState>{FtueState::Finished, FtueState::WaitForMainMenu}));
    // FTUEProgress goes out after the observers and carries the step current by then. The inner
    // call has already reached WaitForMainMenu, so the outer one reports that step as well and
    // Finished is not raised.
    EXPECT_EQ(raised, (std::vector<FtueState>{FtueState::WaitForMainMenu, FtueState::WaitForMainMenu}));
}

TEST_F(FtueTest, AFightDecidedBeforeTheSpecialDropsTheStepAndThePauseAndStartsTheFightStepsOver) {
    struct Case {
        FtueState at;
        double waitBefore;
    };
    // The rows stop in a step without a pause, halfway through the six-second wait, and while the
    // clock is still easing to its stop.
    for (Case c : {Case{FtueState::WaitForAttack, 0}, Case{FtueState::PreSpecial, 3},
                   Case{FtueState::WaitForSpecial, 0.5}}) {
        RestartEngine();  // a fresh launch
        Ftue::Connect();
        // WaitForSpecial is reached through the timer and not by stepping, so that row goes to
        // PreSpecial first and waits 6.1 seconds.
        StepTo(c.at == FtueState::WaitForAttack ? c.at : FtueState::PreSpecial);
        if (c.at == FtueState::WaitForSpecial) Seconds(6.1);
        ASSERT_EQ(Ftue::State().Value(), c.at);
        Seconds(c.waitBefore);

        TutorialSteps::Connected()->FightDecided();
        EXPECT_EQ(Ftue::State().Value(), FtueState::WaitForBattle) << static_cast<int>(c.at);
        EXPECT_FALSE(Ftue::PreSpecialStepPending());
        Frames(1);
        EXPECT_EQ(Time::TimeScale(), 1.0);
        // Longer than the six-second delay, so a timer that survived the decision would show up as
        // a moved step or a stopped clock.
        Seconds(7);
        EXPECT_EQ(Time::TimeScale(), 1.0) << "no pause behind the win or fail screen";
        EXPECT_EQ(Ftue::State().Value(), FtueState::WaitForBattle);
    }
}

TEST_F(FtueTest, AFightDecidedAfterTheSpecialOrOutsideTheTutorialChangesNothing) {
    // Finished is the step right after the special, the first one that a decided fight must leave
    // alone.
    StepTo(FtueState::Finished);
    TutorialSteps::Connected()->FightDecided();
    EXPECT_EQ(Ftue::State().Value(), FtueState::Finished);
    RestartEngine();  // a fresh launch
    Ftue::Connect();
    StepTo(FtueState::PreSpecial);
    // PreSpecial would fall back to WaitForBattle while the tutorial is on, so the unchanged step
    // below is due to the cleared flag.
    Ftue::MarkFtueComplete();
    TutorialSteps::Connected()->FightDecided();
    EXPECT_EQ(Ftue::State().Value(), FtueState::PreSpecial);
}

}  // namespace
}  // namespace zan::testing
