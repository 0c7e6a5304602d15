#pragma once
// ZanImpulseManager: the camera shakes of a fight, one per scene. Three
// authored impulse sources give the shape of each shake; the strength comes
// with the call. The monsters' templates ask for them from their hooks (an
// unblocked hit, a blocked hit, a special attack's start) with the authored
// action "cameraImpulse" (impulse "damage", "block" or "special", strength
// 1 unless given), which this module registers.
//
// On its first frame it becomes the scene's instance; a destroyed manager
// leaves the place empty. The static front does nothing while there is no
// instance.
#include "platform/core/Component.h"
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

    // Registers the authored hook action "cameraImpulse" (with the types).
    static void RegisterHookAction();

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    static void Generate(engine::Ref<engine::ImpulseSource> ZanImpulseManager::*source, float strength);

    static engine::Ref<ZanImpulseManager> _instance;
};
