#pragma once
// Shared set-up for the tutorial's tests: the real tutorial as a fresh
// launch has it (Start, flag from the test's fresh data folder; the fixture's
// fresh engine is a fresh launch), connected as the game connects it, and
// walks over its steps.
#include <functional>

#include "game/tutorial/Ftue.h"

namespace zan::testing {

struct FreshTutorial {
    FreshTutorial() { Ftue::Connect(); }
};

// Moves the tutorial on until it is in `target` (it must lie ahead).
inline void StepTo(FtueState target) {
    while (Ftue::State().Value() != target) Ftue::Progress();
}

// From Start, moves through every step from Summon1 to TutorialComplete,
// calling `after` after each step.
inline void WalkAllSteps(const std::function<void(FtueState)>& after) {
    while (Ftue::State().Value() != FtueState::TutorialComplete) {
        Ftue::Progress();
        after(Ftue::State().Value());
    }
}

}  // namespace zan::testing
