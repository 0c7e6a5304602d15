/*
 * Runs the registration functions of the four summoning parts in turn.
 */
#include "game/summoning/SummoningTypes.h"

void RegisterSummoningTypes() {
    RegisterZanSummonUITypes();
    RegisterZanSummonButtonTypes();
    RegisterZanSummonHandsTypes();
    RegisterSummonPreviewTypes();
}
