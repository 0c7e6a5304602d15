#pragma once
// FightTutorial: how combat (monsters, the enemy AI, the fight) sees the
// first-run tutorial. The tutorial connects one implementation at start-up;
// until then, or after Connect(nullptr), combat behaves as if the tutorial
// were complete. Every reader checks Running() first.
#include <functional>

#include "game/combat/FtueState.h"
#include "platform/reactive/Subscription.h"

class FightTutorial {
public:
    using StateObserver = std::function<void(FtueState)>;
    virtual ~FightTutorial() = default;

    // The tutorial is still to be completed (the saved "ftue" flag).
    virtual bool Enabled() const = 0;
    virtual FtueState State() const = 0;
    // Delivers the current state before returning, then every change, in
    // subscription order. An observer may dispose its own handle (or another)
    // while being called.
    [[nodiscard]] virtual engine::Subscription SubscribeState(StateObserver observer) = 0;
    // Advances one step from the current state.
    virtual void Progress() = 0;
    // A fight becomes active (before the fight's own tutorial step).
    virtual void FightStarting() {}
    // The running fight was decided (its first death), before FightEnded.
    virtual void FightDecided() {}

    // The connected tutorial, or null. The caller keeps it alive while connected.
    static FightTutorial* Connected();
    static void Connect(FightTutorial* tutorial);
    // A tutorial is connected and enabled.
    static bool Running();
    // Running() and the state equals `state`.
    static bool RunningIn(FtueState state);
};
