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

// Advances the tutorial one step when it is in `state`.
inline void ProgressIfState(FtueState state) {
    if (StateIs(state)) FightTutorial::Connected()->Progress();
}

}  // namespace UITutorial
