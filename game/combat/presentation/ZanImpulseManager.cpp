/*
 * Passes combat's camera impulses on to the authored source of the matching kind. The event
 * reaches OnCombatImpulse, which picks Damage, Block or Special; these static calls go through
 * Generate to whichever manager is the current instance, also when called directly.
 */
#include "game/combat/presentation/ZanImpulseManager.h"

#include "platform/cameras/ImpulseSource.h"

engine::Ref<ZanImpulseManager> ZanImpulseManager::_instance;

void ZanImpulseManager::OnFirstFrame() {
    _instance = this;
    _combatImpulses = CombatHooks::CameraImpulse().Add([this](ImpulseKind kind, float strength) {
        OnCombatImpulse(kind, strength);
    });
}

void ZanImpulseManager::OnDestroy() {
    _combatImpulses.Disconnect();
    // A manager that was replaced leaves the newer one registered.
    if (_instance.Get() == this) _instance.Reset();
}

void ZanImpulseManager::OnCombatImpulse(ImpulseKind kind, float strength) {
    // A manager that was replaced by a newer one stays quiet.
    if (_instance.Get() != this) return;
    switch (kind) {
        case ImpulseKind::Damage: Damage(strength); break;
        case ImpulseKind::Block: Block(strength); break;
        case ImpulseKind::Special: Special(strength); break;
    }
}

void ZanImpulseManager::Generate(engine::Ref<engine::ImpulseSource> ZanImpulseManager::*source,
                                 float strength) {
    ZanImpulseManager* manager = _instance.Get();
    if (!manager) return;
    // The member pointer says which source to use and is applied to the current instance; a source
    // left unset gives no shake.
    if (engine::ImpulseSource* s = (manager->*source).Get()) s->GenerateImpulse(strength);
}

void ZanImpulseManager::Damage(float strength) { Generate(&ZanImpulseManager::damageImpulse, strength); }
void ZanImpulseManager::Block(float strength) { Generate(&ZanImpulseManager::blockImpulse, strength); }
void ZanImpulseManager::Special(float strength) { Generate(&ZanImpulseManager::specialImpulse, strength); }
