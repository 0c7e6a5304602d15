#pragma once
// Registers the authored types of the level flow (the game config, levels,
// the monster catalog, the level manager and the game controls) for
// content.
// Registering again replaces the same entries, so a second call is harmless.

void RegisterFlowTypes();

// Each file's own part, called by RegisterFlowTypes().
void RegisterGameConfigTypes();  // GameConfig.cpp
void RegisterLevelTypes();  // Level.cpp
void RegisterMonsterCatalogTypes();  // MonsterCatalog.cpp
void RegisterZanLevelManagerTypes();  // ZanLevelManager.cpp
void RegisterZanGameControlsTypes();  // ZanGameControls.cpp
