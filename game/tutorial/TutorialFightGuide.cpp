/*
 * Translates between the fight and the tutorial's steps in both directions. Answers are worked out
 * from the step of the moment, with nothing cached here, and reported moments go through
 * ProgressIn, which moves on only from the matching step.
 */
#include "game/tutorial/TutorialFightGuide.h"

#include <utility>

#include "game/tutorial/TutorialSteps.h"

FightGuide::Answers TutorialFightGuide::AnswersIn(FtueState state, bool enabled) {
    Answers a;
    if (!enabled) return a;
    // Relies on the order of the enum values: PlayerAttacked (6) still holds the enemy,
    // WaitForEnemy (7) and later steps let it act.
    a.enemyMayAct = state >= FtueState::WaitForEnemy;
    a.enemyGuardsNearDefeat = state == FtueState::WaitForDefend || state == FtueState::PreSpecial;
    a.enemyHoldWhenHurt = state == FtueState::PlayerAttacked ? EnemyHoldAfterFirstHit : 0;
    a.offersSpecial = state == FtueState::WaitForSpecial;
    a.finishingSpecial = state == FtueState::Finished;
    return a;
}

bool TutorialFightGuide::Leads() const { return _steps.Enabled(); }

FightGuide::Answers TutorialFightGuide::Now() const { return AnswersIn(_steps.State(), _steps.Enabled()); }

bool TutorialFightGuide::MayAct(Control control) const {
    return !(control == Control::Attack && _steps.Enabled() && _steps.State() == FtueState::WaitForSpecial);
}

void TutorialFightGuide::ProgressIn(FtueState state) {
    // The step test absorbs repeats: a second attack tap finds PlayerAttacked instead of
    // WaitForAttack and does nothing.
    if (_steps.Enabled() && _steps.State() == state) _steps.Progress();
}

void TutorialFightGuide::Report(Moment moment) {
    switch (moment) {
        case Moment::FightStarting:
            // Must come before ProgressIn: it can bring a tutorial left in Summon1 to
            // WaitForBattle, which the next line then moves on to WaitForAttack.
            if (_steps.Enabled()) _steps.FightStarting();
            ProgressIn(FtueState::WaitForBattle);
            break;
        case Moment::AttackTapped: ProgressIn(FtueState::WaitForAttack); break;
        case Moment::DefendTapped: ProgressIn(FtueState::WaitForDefend); break;
        case Moment::EnemyHurt: ProgressIn(FtueState::PlayerAttacked); break;
        case Moment::EnemyAttackStarted: ProgressIn(FtueState::WaitForEnemy); break;
        case Moment::PlayerSpecialStarted: ProgressIn(FtueState::WaitForSpecial); break;
        case Moment::FinishingBlowArmed: ProgressIn(FtueState::Finished); break;
        case Moment::FightDecided:
            if (_steps.Enabled()) _steps.FightDecided();
            break;
    }
}

engine::Subscription TutorialFightGuide::Watch(AnswersObserver observer) {
    // Each watcher is its own subscriber of the steps, so watchers and the
    // screens hear of a step in the order they subscribed.
    TutorialSteps* steps = &_steps;  // outlives the guide
    return _steps.SubscribeState([steps, observer = std::move(observer)](FtueState state) {
        // Enabled() is read at delivery, so a watcher that outlives the tutorial gets a free
        // fight's answers.
        observer(AnswersIn(state, steps->Enabled()));
    });
}
