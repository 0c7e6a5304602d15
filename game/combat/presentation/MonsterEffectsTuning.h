#pragma once
// MonsterEffectsTuning: the timings and offsets of a monster's summon, leave,
// defeat, strike and damage-number effects. Every monster template names the
// same shared asset (content/tuning/MonsterEffects), so one file tunes them
// all; a monster that names none plays these defaults.
#include <vector>

#include "platform/core/Math.h"

struct MonsterEffectsTuning {
    float PopInDuration = 1;      // enemy summon: scale 0 -> authored scale
    float PlayerSummonDrop = 10;  // units below its place while hidden
    // Wait and rise together stay below ZanFight::StartDelay, so the player's
    // monster is in place before the enemy may strike.
    float PlayerSummonWait = 0.25f;
    float PlayerSummonRise = 1;
    float DesummonWait = 2;
    float DesummonDuration = 2;
    float DesummonTurn = 720;  // degrees about up
    float DefeatDuration = 0.4f;
    float DefeatOvershoot = 1.5f;
    float DamageNumberRise = 2;  // units above the hit position
    // Numbers spawned within this many game seconds of the previous one take
    // the next place of DamageNumberSpread in turn, so quick hits stay readable.
    double DamageNumberSpreadWindow = 0.8;
    std::vector<engine::Vec3> DamageNumberSpread{{0, 0, 0}, {-1.6f, 0.9f, 0}, {1.6f, 1.8f, 0}, {-0.8f, 2.7f, 0}};
    engine::Vec3 StrikeOffset{2, 1, 0};  // world axes, from the strike position
};
