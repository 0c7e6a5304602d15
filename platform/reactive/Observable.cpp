#include "platform/reactive/Observable.h"

#include <memory>

#include "platform/core/Engine.h"

namespace engine::detail {

void PostNextFrame(std::function<void()> fn) { Engine::Current().NextFrame(std::move(fn)); }

Subscription ScheduleAfter(double seconds, ClockKind clock, std::function<void()> fn) {
    TimerHandle handle = Engine::Current().After(seconds, std::move(fn), clock);
    return Subscription([handle]() mutable { handle.Cancel(); });
}

namespace {
// Re-queues itself for the next frame while `running` holds; so nothing is
// left in the engine to remove on disposal, and an engine that goes away
// simply drops the pending call.
void Tick(std::shared_ptr<bool> running, std::shared_ptr<std::function<void(long)>> fn) {
    PostNextFrame([running, fn] {
        if (!*running) return;
        Tick(running, fn);
        (*fn)(Engine::Current().FrameCount());
    });
}
}  // namespace

Subscription ScheduleEveryFrame(std::function<void(long frame)> fn) {
    auto running = std::make_shared<bool>(true);
    Tick(running, std::make_shared<std::function<void(long)>>(std::move(fn)));
    return Subscription([running] { *running = false; });
}

}  // namespace engine::detail
