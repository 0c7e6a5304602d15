#pragma once
// The screens' view of the first-run tutorial: the tutorial connected for the
// game (TutorialSteps), asked and advanced by state. Without a connected
// tutorial nothing advances.
#include "game/tutorial/TutorialSteps.h"

namespace UITutorial {

inline bool StateIs(FtueState state) {
    TutorialSteps* t = TutorialSteps::Connected();
    return t && t->State() == state;
}

// Advances the tutorial one step when it is enabled and in `state`.
inline void ProgressIfState(FtueState state) {
    if (TutorialSteps::RunningIn(state)) TutorialSteps::Connected()->Progress();
}

// Advances the tutorial one step when it is in `state`, enabled or not (the
// intro's play button: after completion the step moves on unseen).
inline void ProgressInState(FtueState state) {
    if (StateIs(state)) TutorialSteps::Connected()->Progress();
}

}  // namespace UITutorial
