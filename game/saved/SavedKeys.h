#pragma once
// Every key under which the game keeps a saved value, with the default its
// owners read while no file exists. Keys are file names in the saved-value
// folder: they are what a player's device holds, so they never change.
//
//   key                owner(s)                                  type          default
//   "money"            ZanPlayerData (coins)                      int           200
//                      GameplayService.moneySave (read-only)      int           0
//   "unlockedMonsters" ZanPlayerData (monster level codes)        name -> int   empty
//   "currentLevel"     ZanLevelManager._lastCompletedLevel        int           -1
//                      MetaService.currentLevel                   int           0
//   "kaijuLevels"      GameplayService.kaijuLevels (prototype)    name -> int   empty
//   "ftue"             Ftue (its flag: tutorial still to play;   bool          true
//                      the ad manager asks Ftue, not the file)
//   "haptics_enabled"  HapticService.HapticsEnabled()             bool          true
//   "new_ui"           ABManager.NewUIValue()                     int           1
//   "debugABkeywords"  ABManager.DebugKeywords()                  string        ""
//   "volume_master"    PauseMenu (writes), GameSounds (reads)     float 0..1    1
//   "volume_music"     PauseMenu (writes), GameSounds (reads)     float 0..1    0.7
//   "volume_effects"   PauseMenu (writes), GameSounds (reads)     float 0..1    1
//   "controls_<action>" KeyBindings (the player's keys of an      string        the action's
//                      action, key names separated by spaces)                   default keys
//   "language"         GameLanguage (the player's language: "en",  string        "" (none chosen:
//                      "zh"; written when the player picks one)                 the system's locale)
//
// The two owners of "money" and of "currentLevel" read the same file with
// different defaults until the first write creates it. Services cannot
// include this table: the start-up composition hands them their keys
// (app/composition/ServiceSavedKeys.h).
//
// A file whose number lies outside its key's range below is refused with a
// warning (key, value, the default used) and reads as the default.
#include <limits>
#include <map>
#include <string>

#include "framework/saved/SavedValue.h"

namespace SavedKeys {

inline constexpr const char* Money = "money";
inline constexpr int MoneyDefault = 200;
inline constexpr int GameplayMoneyDefault = 0;
inline constexpr SavedRange<int> MoneyRange{0, std::numeric_limits<int>::max()};

inline constexpr const char* UnlockedMonsters = "unlockedMonsters";

inline constexpr const char* CurrentLevel = "currentLevel";
inline constexpr int LastCompletedLevelDefault = -1;
inline constexpr int MetaCurrentLevelDefault = 0;
inline constexpr SavedRange<int> CurrentLevelRange{-1, std::numeric_limits<int>::max()};

inline constexpr const char* KaijuLevels = "kaijuLevels";

inline constexpr const char* Ftue = "ftue";
inline constexpr bool FtueDefault = true;

inline constexpr const char* HapticsEnabled = "haptics_enabled";
inline constexpr bool HapticsEnabledDefault = true;

inline constexpr const char* NewUI = "new_ui";
inline constexpr int NewUIDefault = 1;

inline constexpr const char* DebugABKeywords = "debugABkeywords";
inline constexpr const char* DebugABKeywordsDefault = "";

inline constexpr const char* VolumeMaster = "volume_master";
inline constexpr float VolumeMasterDefault = 1.0f;
inline constexpr const char* VolumeMusic = "volume_music";
inline constexpr float VolumeMusicDefault = 0.7f;
inline constexpr const char* VolumeEffects = "volume_effects";
inline constexpr float VolumeEffectsDefault = 1.0f;
inline constexpr SavedRange<float> VolumeRange{0.0f, 1.0f};

inline constexpr const char* Language = "language";
inline constexpr const char* LanguageDefault = "";

}  // namespace SavedKeys
