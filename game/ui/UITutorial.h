#pragma once
// The screens' view of the first-run tutorial: the tutorial connected for the
// fight (FightTutorial), asked and advanced by state. Without a connected
// tutorial nothing advances.
#include "game/combat/FightTutorial.h"

namespace UITutorial {

inline bool StateIs(FtueState state) {
    FightTutorial* t = FightTutorial::Connected();
    return t && t->State() == state;
}

// Advances the tutorial one step when it is enabled and in `state`.
inline void ProgressIfState(FtueState state) {
    if (FightTutorial::RunningIn(state)) FightTutorial::Connected()->Progress();
}

// Advances the tutorial one step when it is in `state`, enabled or not (the
// intro's play button: after completion the step moves on unseen).
inline void ProgressInState(FtueState state) {
    if (StateIs(state)) FightTutorial::Connected()->Progress();
}

}  // namespace UITutorial
