#pragma once
// AppFocus: whether the player is with the game. Focus is lost when the
// window loses the input focus or is minimised, or when the app goes to the
// background on a phone; it returns with them. The platform's event pump
// reports it; the game listens (to pause) and never reads the window.
//
// A run starts focused. Changed is raised, synchronously and to listeners in
// the order they connected, only when the focus actually changes.
#include "platform/core/Event.h"

namespace engine {

class AppFocus {
public:
    static bool HasFocus() { return _focused; }
    static Event<bool>& Changed();
    // For the event pump (and tests).
    static void Set(bool focused);

private:
    static inline bool _focused = true;
};

}  // namespace engine
