#pragma once
// FightScene: one arena inside a scenery: the anchors the two monsters are
// parented to, and the summon and fight cameras. Switching a camera on or off
// activates or deactivates its object, which enables or disables its view.
//
// Its two hooks, OnFightEntered and OnFightExited, have listeners in code
// (the Events) and actions the scenery's template binds to them under the
// same names (AuthoredHook.h), owned by the arena's object; the listeners
// go first.
#include "platform/content/AuthoredHook.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace engine {
class SceneObject;
}

class FightScene : public engine::Component {
public:
    engine::Ref<engine::SceneObject> PlayerPosition;     // parent of the summoned player monster
    engine::Ref<engine::SceneObject> MainEnemyPosition;  // parent of the enemy
    engine::Ref<engine::SceneObject> FightSceneCamera;   // view during the duel
    engine::Ref<engine::SceneObject> SummonCamera;       // view while previewing and summoning

    // Raised when the duel starts / when its end is announced.
    engine::Event<>& OnFightEntered() { return _onFightEntered; }
    engine::Event<>& OnFightExited() { return _onFightExited; }

    bool Initialized() const { return _initialized; }

    void EnterScene();  // summon camera on
    void Preview();     // fight camera off, summon camera on
    void EnterFight();  // summon camera off, fight camera on, then OnFightEntered
    void ExitFight();   // OnFightExited
    void ExitScene();   // both cameras off

    // Authoring tool: an arena "Fight Scene" under `parent` with "Player
    // Position" (-5, 0, 0), "Enemy Position" (5, 0, 0) and "Fight Camera"
    // (0, 3.5, -10); the summon camera stays empty.
    static FightScene& New(engine::SceneObject& parent);


protected:
    // Both cameras off, unless the arena was already previewed.
    void OnFirstFrame() override;

private:
    friend void RegisterFightSceneTypes();
    static void Switch(const engine::Ref<engine::SceneObject>& camera, bool on);
    void RunAuthored(const engine::AuthoredHook& hook);

    engine::AuthoredHook _fightEnteredActions, _fightExitedActions;

    bool _initialized = false;
    engine::Signal<> _onFightEntered, _onFightExited;
};
