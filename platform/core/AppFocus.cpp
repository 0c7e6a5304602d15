/*
 * Stores the new focus state before signalling, so a listener that calls HasFocus sees the value
 * it was passed.
 */
#include "platform/core/AppFocus.h"

namespace engine {

namespace {
Signal<bool>& ChangedSignal() {
    static Signal<bool> s;
    return s;
}
}  // namespace

Event<bool>& AppFocus::Changed() { return ChangedSignal(); }

void AppFocus::Set(bool focused) {
    if (focused == _focused) return;
    _focused = focused;
    ChangedSignal()(focused);
}

}  // namespace engine
