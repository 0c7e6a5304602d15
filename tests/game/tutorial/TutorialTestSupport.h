#pragma once
// Shared set-up for the tutorial's tests: a fresh launch of the real
// tutorial (Start, flag from a fresh data folder), connected as the game
// connects it, and a walk over its steps.
#include <functional>

#include "game/combat/FightGuide.h"
#include "game/tutorial/Ftue.h"
#include "game/tutorial/TutorialSteps.h"
#include "services/ads/AdManager.h"

namespace zan::testing {

struct FreshTutorial {
    FreshTutorial() {
        Ftue::Restart();
        Ftue::Connect();
    }
    ~FreshTutorial() {
        Ftue::Restart();
        TutorialSteps::Connect(nullptr);
        FightGuide::Connect(nullptr);
        AdManager::SetTutorialEnabledQuery(nullptr);
    }
};

// From Start, sets every step from Summon1 to WaitForUpgrade in turn, then
// completes the tutorial, calling `after` after each step.
inline void WalkAllSteps(const std::function<void(FtueState)>& after) {
    for (int s = static_cast<int>(FtueState::Summon1); s <= static_cast<int>(FtueState::WaitForUpgrade); ++s) {
        Ftue::state = static_cast<FtueState>(s);
        after(Ftue::state.Value());
    }
    Ftue::Progress();
    after(Ftue::state.Value());
}

}  // namespace zan::testing
