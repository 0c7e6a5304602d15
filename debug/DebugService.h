#pragma once
// DebugService: turns debug key presses into a stream of operations.
//
// From its creation on, once per frame (at the start of the frame, after the
// input of that frame is in), the service looks at the keys R, N, P, C, B, V
// and J in that order and emits the operation of the first one that went
// down in that frame; frames without such a key emit nothing. Subscribers
// are called synchronously, in subscription order.
//
// `Reset` (J) first deletes every saved value (SavedValue<>::Reset) and then
// emits, so every subscriber already sees the cleared store.
//
// Keys are looked at only in developer runs (Application::DeveloperRun, the
// --developer option): in a player's run J would delete every saved value
// at one press, and those keys are the player's to bind.
//
// Without an engine (plain unit use) nothing is polled; Emit still works.
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Subscription.h"

class DebugService {
public:
    enum class DebugOp : int {
        None = 0,
        Reload = 1,
        NextLevel = 2,
        PreviousLevel = 3,
        SmallCash = 4,
        BigCash = 5,
        CompleteLevel = 6,
        Reset = 7,
    };

    DebugService();
    ~DebugService() = default;
    DebugService(const DebugService&) = delete;
    DebugService& operator=(const DebugService&) = delete;

    // The operation of the first debug key that went down this frame, or None.
    static DebugOp KeyOperation();

    // Runs the effect the service itself owns (deleting the saved values for
    // Reset), then passes `op` to the subscribers. None is not emitted.
    void Emit(DebugOp op);

private:
    engine::Subject<DebugOp> _stream;  // declared before debugStream, which is made from it

public:
    engine::Observable<DebugOp> debugStream;

private:
    engine::Subscription _polling;
};

const char* DebugOpName(DebugService::DebugOp op);
