/*
 * Runs the tutorial as a line of numbered steps, with the current step, the saved on/off flag, the
 * pause and the pending timer kept together in Run. Progress moves one step on and does that
 * step's work; the sign listener calls it during the summon steps, while the timer and the two
 * fight calls set the step directly. Those direct changes reach subscribers of State but do not
 * raise FTUEProgress. Connect must run before other code can reach the tutorial through
 * TutorialSteps.
 */
#include "game/tutorial/Ftue.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "framework/saved/SavedValue.h"
#include "framework/tasks/CoroutineBuilder.h"
#include "framework/tasks/ICoroutineHandle.h"
#include "framework/vvutils/TimeHandle.h"
#include "framework/vvutils/TimeManager.h"
#include "game/saved/SavedKeys.h"
#include "game/summoning/ZanSummonButton.h"
#include "game/tutorial/TutorialFightGuide.h"
#include "game/tutorial/TutorialSteps.h"
#include "platform/core/EngineScoped.h"
#include "services/ads/AdManager.h"

namespace {

// How the screens and the fight's guide reach the tutorial.
class FtueSteps final : public TutorialSteps {
public:
    bool Enabled() const override { return Ftue::ftueEnabled(); }
    FtueState State() const override { return Ftue::State().Value(); }
    engine::Subscription SubscribeState(StateObserver observer) override {
        return Ftue::State().Subscribe([observer = std::move(observer)](const FtueState& s) { observer(s); });
    }
    void Progress() override { Ftue::Progress(); }
    void FightStarting() override { Ftue::FightStarting(); }
    void FightDecided() override { Ftue::FightDecided(); }
};

}  // namespace

// What the tutorial holds for one run.
struct Ftue::Run {
    // Not saved: only the flag below is, so an unfinished tutorial begins again at Start in the
    // next run.
    engine::ObservableValue<FtueState> state{FtueState::Start};
    SavedValue<bool> ftueSave{SavedKeys::Ftue, SavedKeys::FtueDefault};
    std::shared_ptr<VVUtils::TimeHandle> tutorialPause;
    std::shared_ptr<Halvorn::Utils::ICoroutineHandle> preSpecialStep;
    engine::Signal<FtueState> progress;
    engine::ScopedConnection signListener;
    FtueSteps steps;
    // Built from steps, and members are initialised in declaration order, so it must stay below
    // it.
    TutorialFightGuide guide{steps};
};

Ftue::Run& Ftue::R() { return engine::EngineScoped<Run>::Get(); }

engine::ReadOnlyObservableValue<FtueState> Ftue::State() { return R().state.ReadOnly(); }
engine::Event<FtueState>& Ftue::FTUEProgress() { return R().progress; }
bool Ftue::ftueEnabled() { return R().ftueSave.Value(); }
void Ftue::MarkFtueComplete() { R().ftueSave.SetValue(false); }

// Lets a request count once: two calls for WaitForEnterShop advance to WaitForSelect and stop
// there, because the second no longer matches. Progress itself makes no such check.
void Ftue::ProgressIfState(FtueState targetState) {
    if (ftueEnabled() && R().state.Value() == targetState) Progress();
}

// Adding one works only while the values of FtueState are consecutive and in order of play. Both
// ends throw, and Progress asks before it changes anything, so a failed call leaves the step as it
// was.
FtueState Ftue::StepAfter(FtueState state) {
    if (state == FtueState::None || state == FtueState::TutorialComplete)
        throw std::out_of_range("No tutorial step follows state " + std::to_string(static_cast<int>(state)));
    return static_cast<FtueState>(static_cast<int>(state) + 1);
}

void Ftue::Progress() {
    Run& run = R();
    const FtueState next = StepAfter(run.state.Value());
    switch (next) {
        case FtueState::Summon1:
        case FtueState::Summon2:
            run.state = next;
            ListenForSigns();
            break;
        case FtueState::WaitForDefend:
            run.state = next;
            run.tutorialPause = VVUtils::TimeManager::PauseGame(DefendPauseEase);
            break;
        case FtueState::PreSpecial:
            ReleasePause();
            run.tutorialPause.reset();
            run.state = next;
            StartPreSpecialStep();
            break;
        case FtueState::Finished:
            // The handle stays: easing out again later does nothing.
            ReleasePause();
            run.state = next;
            break;
        case FtueState::TutorialComplete:
            // Listeners of TutorialComplete already see the tutorial off.
            MarkFtueComplete();
            run.state = next;
            break;
        default: run.state = next; break;
    }
    // Reads the state again instead of using next, so if a subscriber has already moved the
    // tutorial on, the later step is reported.
    run.progress(run.state.Value());
}

void Ftue::ListenForSigns() {
    // Replacing the connection keeps exactly one listener.
    R().signListener = engine::ScopedConnection(ZanSummonButton::SignActivated().Add(&Ftue::OnSummonSignActivated));
}

void Ftue::OnSummonSignActivated(bool activated, char element) {
    Run& run = R();
    const FtueState s = run.state.Value();
    if (s != FtueState::Summon1 && s != FtueState::Summon2) {
        run.signListener.Disconnect();
        return;
    }
    const char expected = s == FtueState::Summon1 ? 'A' : 'F';
    // Signs going off, as when the panel clears itself, and signs other than the expected one are
    // ignored, and the listener keeps waiting.
    if (!activated || element != expected) return;
    // Must come before Progress: going from Summon1 to Summon2 stores a new connection in
    // signListener, and disconnecting afterwards would drop that one, so the F sign would never be
    // heard.
    run.signListener.Disconnect();
    Progress();
}

void Ftue::StartPreSpecialStep() {
    Run& run = R();
    if (run.preSpecialStep) run.preSpecialStep->Stop();
    run.preSpecialStep = Halvorn::Utils::CoroutineBuilder::Global::Duration(PreSpecialSeconds)
                             .AddOnComplete([](float) {
                                 Run& r = R();
                                 // The handle is cleared and the pause taken before the state
                                 // changes, so subscribers to WaitForSpecial find no step pending
                                 // and the pause held.
                                 r.preSpecialStep.reset();
                                 r.tutorialPause = VVUtils::TimeManager::PauseGame(SpecialPauseEase);
                                 r.state = FtueState::WaitForSpecial;
                             })
                             .Run();
}

// Leaves the handle in place; a caller that wants HoldsPause to turn false must reset it as well.
void Ftue::ReleasePause() {
    if (R().tutorialPause) R().tutorialPause->EaseOut(0);
}

void Ftue::FightDecided() {
    Run& run = R();
    const FtueState s = run.state.Value();
    // Only the steps strictly between WaitForBattle and Finished go back. A fight decided at
    // WaitForDefend returns to WaitForBattle, so the fight steps play again; one decided at
    // Finished changes nothing.
    if (!ftueEnabled() || s <= FtueState::WaitForBattle || s >= FtueState::Finished) return;
    // A timer left running would later pause the game and set WaitForSpecial with the fight
    // already over.
    if (auto step = std::exchange(run.preSpecialStep, nullptr)) step->Stop();
    ReleasePause();
    run.tutorialPause.reset();
    run.state = FtueState::WaitForBattle;
}

void Ftue::FightStarting() {
    Run& run = R();
    const FtueState s = run.state.Value();
    // Covers a fight that starts before the expected signs were drawn: from either summon step the
    // tutorial skips ahead to WaitForBattle.
    if (!ftueEnabled() || (s != FtueState::Summon1 && s != FtueState::Summon2)) return;
    run.signListener.Disconnect();
    run.state = FtueState::WaitForBattle;
}

bool Ftue::PreSpecialStepPending() { return R().preSpecialStep != nullptr; }
bool Ftue::HoldsPause() { return R().tutorialPause != nullptr; }

void Ftue::Connect() {
    // These pointers lead into Run, so they hold only as long as it does. The ad manager gets a
    // query instead of a value, so it sees the flag change when the tutorial completes.
    TutorialSteps::Connect(&R().steps);
    FightGuide::Connect(&R().guide);
    AdManager::SetTutorialEnabledQuery([] { return ftueEnabled(); });
}
