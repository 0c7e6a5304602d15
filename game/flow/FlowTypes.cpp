/*
 * Runs the registration functions one after another, so a single call makes all the flow's
 * authored records known.
 */
#include "game/flow/FlowTypes.h"

void RegisterFlowTypes() {
    RegisterGameConfigTypes();
    RegisterLevelTypes();
    RegisterMonsterCatalogTypes();
    RegisterZanLevelManagerTypes();
    RegisterZanGameControlsTypes();
}
