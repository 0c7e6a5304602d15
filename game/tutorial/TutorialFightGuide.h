#pragma once
// TutorialFightGuide: the first-run tutorial's answers to the fight
// (FightGuide), read from its steps (TutorialSteps). While the tutorial is
// enabled:
//   - the enemy takes no decisions before WaitForEnemy;
//   - in WaitForDefend and PreSpecial it blocks instead while two of the
//     player's normal hits from defeat;
//   - the hurt that moves PlayerAttacked on holds its next decision for
//     EnemyHoldAfterFirstHit game seconds;
//   - WaitForSpecial offers the player's special attack, and the attack
//     control does nothing there;
//   - Finished asks for the enemy to fall to the next special hit.
// The moments move the steps on: the fight starting (FightStarting on the
// steps, then WaitForBattle), the attack tap (WaitForAttack), the enemy hurt
// (PlayerAttacked), the enemy's attack (WaitForEnemy), the defend tap
// (WaitForDefend), the player's special (WaitForSpecial), the finishing blow
// armed (Finished); the fight decided is FightDecided on the steps. A moment
// in any other step changes nothing. With the tutorial complete every answer
// is a free fight's.
#include "game/combat/FightGuide.h"
#include "game/tutorial/FtueState.h"

class TutorialSteps;

class TutorialFightGuide final : public FightGuide {
public:
    static constexpr double EnemyHoldAfterFirstHit = 2.0;  // game seconds

    // `steps` outlives the guide.
    explicit TutorialFightGuide(TutorialSteps& steps) : _steps(steps) {}

    // The answers in `state` of a tutorial that is (or is not) `enabled`.
    static Answers AnswersIn(FtueState state, bool enabled);

    bool Leads() const override;
    Answers Now() const override;
    bool MayAct(Control control) const override;
    void Report(Moment moment) override;
    engine::Subscription Watch(AnswersObserver observer) override;

private:
    void ProgressIn(FtueState state);

    TutorialSteps& _steps;
};
