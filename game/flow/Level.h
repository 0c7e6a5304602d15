#pragma once
// Level: an authored level record: its scenery and its fights in order.
// The level rotation of the level manager is a list of these.
//
// Arena rule: Load() puts the scenery in the world and starts from arena
// FirstFightSceneIndex; every GetFight for a fight other than the last one
// handed out moves one arena on (wrapping), so the first fight of a freshly
// loaded level already plays in arena FirstFightSceneIndex + 1.
//
// The last three fields are run-time state of the record (one per run, kept
// while the record is loaded, never saved).
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/combat/ZanFight.h"
#include "platform/content/ContentRefs.h"
#include "platform/core/Ref.h"
#include "platform/locale/LocalText.h"

class FightScene;
class LevelEnvironment;

class Level {
public:
    using FightSpecs = ZanFight::FightSpecs;
    // (arena, fight entry); both empty for a fight index outside the level.
    using FightPair = std::pair<FightScene*, std::shared_ptr<FightSpecs>>;

    // The record's name, for log lines; "Level" when none is authored.
    const std::string& Name() const;
    // The level's name as the player reads it: the text `_title` (a key of
    // the string tables). A level without one shows its record's name (the
    // log says so once).
    engine::LocalText Title() const;

    // Fights count - 1 - _lastCompletedFight.
    int FightsLeft() const;
    // Replaces the one scenery instance of the world by a new copy of this
    // level's scenery and starts its arena count afresh (won fights stay
    // counted). Null, with an error, when the template holds no scenery.
    LevelEnvironment* Load();
    FightPair GetFight(int index);
    void CurrentFightCompleted() { _lastCompletedFight = _currentFightIndex; }
    // The fight after the current one while fights are left; else the empty pair.
    FightPair NextFight();
    void FightFinished() { NextFight(); }
    // Forgets the fights won, for a level met again at a new level index.
    void ResetProgress() { _lastCompletedFight = -1; }

    int CurrentFightSceneIndex() const { return _currentFightSceneIndex; }
    int CurrentFightIndex() const { return _currentFightIndex; }
    int LastCompletedFight() const { return _lastCompletedFight; }

    // The scenery instance shared by all levels (null when there is none).
    static LevelEnvironment* EnvironmentInstance();
    // Destroys the scenery instance, if any (end of a game scene, tests).
    static void ClearEnvironment();

    // Authored settings, in declared order.
    std::string _name;
    std::string _title;  // key of the shown name
    engine::TemplateRef _environmentTemplate;
    int FirstFightSceneIndex = 0;
    std::vector<std::shared_ptr<FightSpecs>> Fights;

private:
    static inline engine::Ref<LevelEnvironment> _environmentInstance;
    int _currentFightSceneIndex = 0;
    int _currentFightIndex = -1;
    int _lastCompletedFight = -1;
};
