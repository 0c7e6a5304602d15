#pragma once
// GameStateService: holds the global GameState as an observable value.
//
// `state` starts at Reload. A new subscriber receives the current value at
// once; SetState and SetPrevious notify every subscriber, synchronously and in
// subscription order, even when the value does not change (views that must
// not react twice filter repeats themselves). Every value, the first Reload
// included, is logged as its name ("Reload", "Intro", ...) and checked by
// the run's replay as "state".
//
// The service knows nothing of the debug tools: the start-up composition
// connects the debug operation stream (Reset, NextLevel and PreviousLevel
// send the game back to Reload) and hands the connection to Keep, so it
// ends with the service.
#include <optional>

#include "game/flow/GameState.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/ObservableValue.h"

class GameStateService {
public:
    GameStateService();
    ~GameStateService();
    GameStateService(const GameStateService&) = delete;
    GameStateService& operator=(const GameStateService&) = delete;

    // The state of the service created last. Throws std::logic_error while
    // no service exists.
    static engine::ObservableValue<GameState>& State();
    static GameStateService* Instance() { return _instance; }

    // previousState = the current state, then the new value (always notified).
    void SetState(GameState value);
    // Back to previousState, which is emptied. Throws std::logic_error
    // "Going back more than once not supported!" when there is none; the
    // state is then unchanged.
    void SetPrevious();

    // Holds a subscription for as long as the service lives.
    void Keep(engine::Subscription subscription);

    engine::ObservableValue<GameState> state{GameState::Reload};
    std::optional<GameState> previousState;

private:
    static inline GameStateService* _instance = nullptr;
    engine::CompositeDisposable _subscriptions;
};
