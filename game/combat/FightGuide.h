#pragma once
// FightGuide: what the fight asks of whoever leads the player through a
// fight (the first-run tutorial), and what it tells them. Combat knows no
// step of that lead: it asks these few questions, reports these moments and
// does what the answers say. The leader connects its guide at start-up;
// with none connected (or after Connect(nullptr)) every answer is that of a
// free fight and reports go nowhere.
//
// The connection belongs to the engine: a new engine starts without one.
#include <functional>

#include "platform/reactive/Subscription.h"

class FightGuide {
public:
    // The player's fight controls.
    enum class Control { Attack, Defend, Special };

    // What the fight tells the guide, as it happens.
    enum class Moment {
        FightStarting,         // the start delay is over; the fight becomes active right after
        AttackTapped,          // the attack control, also when no attack can start
        DefendTapped,          // the defend control, either direction
        EnemyHurt,             // the enemy took damage
        EnemyAttackStarted,    // the enemy started an attack
        PlayerSpecialStarted,  // the player's monster started its special attack
        FinishingBlowArmed,    // the enemy falls to the next special hit from now on
        FightDecided,          // the duel's first death
    };

    // What the guide asks of the fight at one moment. The defaults are a
    // free fight's.
    struct Answers {
        bool enemyMayAct = true;             // the enemy AI takes decisions
        bool enemyGuardsNearDefeat = false;  // the enemy blocks instead while two player hits from defeat
        double enemyHoldWhenHurt = 0;        // game seconds the enemy's next decision waits after a hurt
        bool offersSpecial = false;          // the player's special attack is ready now, cool-down or not
        bool finishingSpecial = false;       // the enemy is to fall to the next special hit
        bool operator==(const Answers&) const = default;
    };
    using AnswersObserver = std::function<void(const Answers&)>;

    virtual ~FightGuide() = default;

    // The guide leads the fights of this run (false: a free fight's answers only).
    virtual bool Leads() const = 0;
    virtual Answers Now() const = 0;
    // Whether a tap on `control` acts now.
    virtual bool MayAct(Control control) const = 0;
    virtual void Report(Moment moment) = 0;
    // Delivers the answers of this moment before returning, then those of
    // every later change of the lead, in subscription order. The answers a
    // call carries are those of the change it reports, even when a watcher
    // before it has moved the lead on meanwhile (that move is delivered next).
    // An observer may dispose its own handle (or another) while being called.
    [[nodiscard]] virtual engine::Subscription Watch(AnswersObserver observer) = 0;

    // The connected guide, or the free fight's.
    static FightGuide& Current();
    // The caller keeps `guide` alive while it is connected.
    static void Connect(FightGuide* guide);
};
