#pragma once
// ZanImpulseManager: the camera shakes of a fight, one per scene. Three
// authored impulse sources give the shape of each shake; the strength comes
// with the call (combat always passes 1).
//
// On its first frame it becomes the scene's instance and listens to combat's
// camera impulses; it stops listening when destroyed. The static front does
// nothing while there is no instance.
#include "game/combat/CombatHooks.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace engine {
class ImpulseSource;
}

class ZanImpulseManager : public engine::Component {
public:
    static void Damage(float strength);
    static void Block(float strength);
    static void Special(float strength);
    static ZanImpulseManager* Instance() { return _instance.Get(); }

    engine::Ref<engine::ImpulseSource> damageImpulse;
    engine::Ref<engine::ImpulseSource> blockImpulse;
    engine::Ref<engine::ImpulseSource> specialImpulse;

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    static void Generate(engine::Ref<engine::ImpulseSource> ZanImpulseManager::*source, float strength);
    void OnCombatImpulse(ImpulseKind kind, float strength);

    static engine::Ref<ZanImpulseManager> _instance;
    engine::ScopedConnection _combatImpulses;
};
