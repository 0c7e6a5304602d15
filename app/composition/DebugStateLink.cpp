/*
 * Joins the debug stream to the game state through one subscription.
 */
#include "app/composition/DebugStateLink.h"

#include "debug/DebugService.h"
#include "game/flow/GameStateService.h"

void ReloadOnDebugOps(GameStateService& state, DebugService& debug) {
    // The callback holds a bare reference to the state, so it must not outlive it; Keep hands the
    // subscription to that state.
    state.Keep(debug.debugStream.Subscribe([&state](const DebugService::DebugOp& op) {
        switch (op) {
            case DebugService::DebugOp::Reset:
            case DebugService::DebugOp::NextLevel:
            case DebugService::DebugOp::PreviousLevel: state.SetState(GameState::Reload); break;
            default: break;
        }
    }));
}
