/*
 * Registers the tutorial's content types through one function per file.
 */
#include "game/tutorial/TutorialTypes.h"

void RegisterTutorialTypes() {
    RegisterFTUEFilterTypes();
    RegisterZanTutorialUITypes();
    RegisterFtueCombatButtonsTypes();
    RegisterTutorialInstallerTypes();
}
