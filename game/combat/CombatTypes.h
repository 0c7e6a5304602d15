#pragma once
// Registers the authored types of the fight (monsters and their levels,
// the enemy AI, the fight and its specs, the arena and its environment)
// for content.
// Registering again replaces the same entries, so a second call is harmless.

void RegisterCombatTypes();

// Each file's own part, called by RegisterCombatTypes().
void RegisterZanMonsterTypes();  // ZanMonster.cpp
void RegisterZanAIEnemyTypes();  // ZanAIEnemy.cpp
void RegisterZanFightTypes();  // ZanFight.cpp
void RegisterFightSceneTypes();  // FightScene.cpp
void RegisterLevelEnvironmentTypes();  // LevelEnvironment.cpp
