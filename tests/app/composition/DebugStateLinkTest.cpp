/*
 * Ties a debug service to a game state service and checks which debug operations put the game back
 * to its Reload state. Each test sets the state to Intro before emitting, so a reload shows as a
 * change away from Intro. The second test emits after the linked service has gone out of scope.
 */
#include "app/composition/DebugStateLink.h"

#include <gtest/gtest.h>

#include "debug/DebugService.h"
#include "game/flow/GameStateService.h"
#include "tests/support/TestEngine.h"

namespace {

class DebugStateLinkTest : public zan::testing::EngineTest {};

TEST_F(DebugStateLinkTest, LevelAndResetOperationsReloadOthersLeaveTheState) {
    DebugService debug;
    GameStateService service;
    ReloadOnDebugOps(service, debug);
    using Op = DebugService::DebugOp;
    for (Op op : {Op::Reload, Op::SmallCash, Op::BigCash, Op::CompleteLevel}) {
        service.SetState(GameState::Intro);
        debug.Emit(op);
        EXPECT_EQ(service.state.Value(), GameState::Intro) << DebugOpName(op);
    }
    for (Op op : {Op::NextLevel, Op::PreviousLevel, Op::Reset}) {
        // Set anew on each pass: the operation before left Reload behind, which would satisfy the
        // check even if this one did nothing.
        service.SetState(GameState::Intro);
        debug.Emit(op);
        EXPECT_EQ(service.state.Value(), GameState::Reload) << DebugOpName(op);
    }
}

TEST_F(DebugStateLinkTest, TheConnectionEndsWithTheService) {
    // Declared outside the block so that it outlives the linked service and can still emit.
    DebugService debug;
    {
        GameStateService service;
        ReloadOnDebugOps(service, debug);
    }
    GameStateService later;
    later.SetState(GameState::Intro);
    debug.Emit(DebugService::DebugOp::Reset);  // must not reach the destroyed service
    EXPECT_EQ(later.state.Value(), GameState::Intro);
}

}  // namespace
