/*
 * Publishes the game state through one observable and a static pointer to the newest service; the
 * constructor subscribes the logging and replay check first, so they see each value before later
 * subscribers do.
 */
#include "game/flow/GameStateService.h"

#include <stdexcept>
#include <utility>

#include "platform/core/Log.h"
#include "platform/replay/RunReplay.h"

GameStateService::GameStateService() {
    _instance = this;
    _subscriptions.Add(state.Subscribe([](const GameState& s) {
        engine::Log::Info(GameStateName(s));
        engine::RunReplay::Check("state", GameStateName(s));
    }));
}

GameStateService::~GameStateService() {
    // A newer service may have taken the pointer over, and the end of an older one must not clear
    // it.
    if (_instance == this) _instance = nullptr;
}

void GameStateService::Keep(engine::Subscription subscription) { _subscriptions.Add(std::move(subscription)); }

engine::ObservableValue<GameState>& GameStateService::State() {
    if (!_instance) throw std::logic_error("No GameStateService exists");
    return _instance->state;
}

void GameStateService::SetState(GameState value) {
    // Recorded even for a repeated state: Menu set twice makes SetPrevious notify Menu again.
    previousState = state.Value();
    state.SetValueAndForceNotify(value);
}

void GameStateService::SetPrevious() {
    if (!previousState) throw std::logic_error("Going back more than once not supported!");
    // Emptied before notifying, so a subscriber's own SetState keeps its record.
    const GameState back = *previousState;
    previousState.reset();
    state.SetValueAndForceNotify(back);
}
