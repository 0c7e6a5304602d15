#pragma once
// The ordered steps of the first-run tutorial. Readers compare them with < and
// >, so the values are fixed.
enum class FtueState : int {
    None = 0,
    Start = 1,
    Summon1 = 2,
    Summon2 = 3,
    WaitForBattle = 4,
    WaitForAttack = 5,
    PlayerAttacked = 6,
    WaitForEnemy = 7,
    WaitForDefend = 8,
    PreSpecial = 9,
    WaitForSpecial = 10,
    Finished = 11,
    WaitForMainMenu = 12,
    WaitForEnterShop = 13,
    WaitForSelect = 14,
    WaitForUpgrade = 15,
    TutorialComplete = 16,
};
