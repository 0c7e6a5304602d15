#pragma once
// TutorialSteps: how the screens, the tutorial's own components and its
// fight guide (TutorialFightGuide) see the first-run tutorial's steps. The
// tutorial connects one implementation at start-up; until then, or after
// Connect(nullptr), every reader behaves as if the tutorial were complete.
// Every reader checks Running() first.
//
// The connection belongs to the engine: a new engine starts without one.
#include <functional>

#include "game/tutorial/FtueState.h"
#include "platform/reactive/Subscription.h"

class TutorialSteps {
public:
    using StateObserver = std::function<void(FtueState)>;
    virtual ~TutorialSteps() = default;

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
    static TutorialSteps* Connected();
    static void Connect(TutorialSteps* tutorial);
    // A tutorial is connected and enabled.
    static bool Running();
    // Running() and the state equals `state`.
    static bool RunningIn(FtueState state);
};
