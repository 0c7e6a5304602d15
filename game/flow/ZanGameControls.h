#pragma once
// ZanGameControls: the class-level front door of the level flow, which the
// screens use (next fight, replay fight, replay level), and the owner of the
// player's monster catalog and of the grant of the default monsters.
//
// One in the game. On its first frame (or earlier, when the level manager on
// its object asks) it registers as the instance, connects its catalog to the
// player data and its last won level to the fight, and grants every default
// monster the player does not own yet at level 0 (again after every reset of
// the saved values). Class-level operations act
// on the registered instance; without one, commands are refused with a
// warning and LastCompletedLevel reads the saved value itself.
#include <vector>

#include "platform/content/ContentRefs.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

class MonsterCatalog;
class ZanFight;
class ZanLevelManager;

class ZanGameControls : public engine::Component {
public:
    static ZanGameControls* Instance() { return _instance; }

    static int LastCompletedLevel();
    // The registered instance's catalog; null without one.
    static const ::MonsterCatalog* MonsterCatalog();
    static void NextFight();
    static void ReplayFight();
    static void ReplayLevel();
    static void NextLevel();

    // Registers this object as the instance and grants the default monsters;
    // does both once.
    void Register();

    // Authored settings, in declared order.
    engine::Ref<ZanLevelManager> _levelManager;  // on the same object when left empty
    engine::Ref<ZanFight> _fightManager;         // on the same object when left empty
    engine::AssetRef<::MonsterCatalog> _playerMonsterCatalog;
    std::vector<engine::TemplateRef> _defaultMonsters;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    static ZanLevelManager* Manager(const char* operation);
    void GrantDefaultMonsters();

    static inline ZanGameControls* _instance = nullptr;
    bool _registered = false;
    engine::ScopedConnection _reset;
};
