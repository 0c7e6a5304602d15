#pragma once
// What the player may do with a monster kind, from its saved level code.
enum class MonsterUnlockStatus : int {
    None = 0,       // never returned
    Locked = 1,     // no entry, or a code below -1
    Available = 2,  // code -1: offered for unlocking
    Unlocked = 3,   // code 0 or more: owned at that level index
};
