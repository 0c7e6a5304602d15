#include "game/tutorial/Ftue.h"

#include <stdexcept>
#include <string>

#include "framework/tasks/CoroutineBuilder.h"
#include "framework/vvutils/TimeManager.h"
#include "game/summoning/ZanSummonButton.h"
#include "game/tutorial/TutorialFightGuide.h"
#include "game/tutorial/TutorialSteps.h"
#include "services/ads/AdManager.h"

namespace {

// How the screens and the fight's guide reach the tutorial.
class FtueSteps final : public TutorialSteps {
public:
    bool Enabled() const override { return Ftue::ftueEnabled(); }
    FtueState State() const override { return Ftue::state.Value(); }
    engine::Subscription SubscribeState(StateObserver observer) override {
        return Ftue::state.Subscribe([observer = std::move(observer)](const FtueState& s) { observer(s); });
    }
    void Progress() override { Ftue::Progress(); }
    void FightStarting() override { Ftue::FightStarting(); }
    void FightDecided() override { Ftue::FightDecided(); }
};

FtueSteps& Steps() {
    static FtueSteps steps;
    return steps;
}

TutorialFightGuide& Guide() {
    static TutorialFightGuide guide(Steps());
    return guide;
}

}  // namespace

engine::Event<FtueState>& Ftue::FTUEProgress() { return _progress; }

void Ftue::ProgressIfState(FtueState targetState) {
    if (ftueEnabled() && state.Value() == targetState) Progress();
}

void Ftue::Progress() {
    switch (state.Value()) {
        case FtueState::Start:
            state = FtueState::Summon1;
            ListenForSigns();
            break;
        case FtueState::Summon1:
            state = FtueState::Summon2;
            ListenForSigns();
            break;
        case FtueState::Summon2: state = FtueState::WaitForBattle; break;
        case FtueState::WaitForBattle: state = FtueState::WaitForAttack; break;
        case FtueState::WaitForAttack: state = FtueState::PlayerAttacked; break;
        case FtueState::PlayerAttacked: state = FtueState::WaitForEnemy; break;
        case FtueState::WaitForEnemy:
            state = FtueState::WaitForDefend;
            tutorialPause = VVUtils::TimeManager::PauseGame(DefendPauseEase);
            break;
        case FtueState::WaitForDefend:
            ReleasePause();
            tutorialPause.reset();
            state = FtueState::PreSpecial;
            StartPreSpecialStep();
            break;
        case FtueState::PreSpecial: state = FtueState::WaitForSpecial; break;
        case FtueState::WaitForSpecial:
            // The handle stays: easing out again later does nothing.
            ReleasePause();
            state = FtueState::Finished;
            break;
        case FtueState::Finished: state = FtueState::WaitForMainMenu; break;
        case FtueState::WaitForMainMenu: state = FtueState::WaitForEnterShop; break;
        case FtueState::WaitForEnterShop: state = FtueState::WaitForSelect; break;
        case FtueState::WaitForSelect: state = FtueState::WaitForUpgrade; break;
        case FtueState::WaitForUpgrade:
            // Listeners of TutorialComplete already see the tutorial off.
            MarkFtueComplete();
            state = FtueState::TutorialComplete;
            break;
        case FtueState::None:
        case FtueState::TutorialComplete:
            throw std::out_of_range("No tutorial step follows state " +
                                    std::to_string(static_cast<int>(state.Value())));
    }
    _progress(state.Value());
}

void Ftue::ListenForSigns() {
    // Replacing the connection keeps exactly one listener.
    _signListener = engine::ScopedConnection(ZanSummonButton::SignActivated().Add(&Ftue::OnSummonSignActivated));
}

void Ftue::OnSummonSignActivated(bool activated, char element) {
    const FtueState s = state.Value();
    if (s != FtueState::Summon1 && s != FtueState::Summon2) {
        _signListener.Disconnect();
        return;
    }
    const char expected = s == FtueState::Summon1 ? 'A' : 'F';
    if (!activated || element != expected) return;
    _signListener.Disconnect();
    Progress();
}

void Ftue::StartPreSpecialStep() {
    if (_preSpecialStep) _preSpecialStep->Stop();
    _preSpecialStep = Halvorn::Utils::CoroutineBuilder::Global::Duration(PreSpecialSeconds)
                          .AddOnComplete([](float) {
                              _preSpecialStep.reset();
                              tutorialPause = VVUtils::TimeManager::PauseGame(SpecialPauseEase);
                              state = FtueState::WaitForSpecial;
                          })
                          .Run();
}

void Ftue::ReleasePause() {
    if (tutorialPause) tutorialPause->EaseOut(0);
}

void Ftue::FightDecided() {
    const FtueState s = state.Value();
    if (!ftueEnabled() || s <= FtueState::WaitForBattle || s >= FtueState::Finished) return;
    if (auto step = std::exchange(_preSpecialStep, nullptr)) step->Stop();
    ReleasePause();
    tutorialPause.reset();
    state = FtueState::WaitForBattle;
}

void Ftue::FightStarting() {
    const FtueState s = state.Value();
    if (!ftueEnabled() || (s != FtueState::Summon1 && s != FtueState::Summon2)) return;
    _signListener.Disconnect();
    state = FtueState::WaitForBattle;
}

bool Ftue::PreSpecialStepPending() { return _preSpecialStep != nullptr; }

void Ftue::Connect() {
    TutorialSteps::Connect(&Steps());
    FightGuide::Connect(&Guide());
    AdManager::SetTutorialEnabledQuery([] { return ftueEnabled(); });
}

void Ftue::Restart() {
    if (auto step = std::exchange(_preSpecialStep, nullptr)) step->Stop();
    ReleasePause();
    tutorialPause.reset();
    _signListener.Disconnect();
    state = FtueState::Start;
}
