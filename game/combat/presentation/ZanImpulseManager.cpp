/*
 * Forwards static shake calls to the impulse sources of the current manager. Damage, Block and
 * Special each hand Generate a pointer to the member to fire, and the authored hook action ends in
 * the same three functions.
 */
#include "game/combat/presentation/ZanImpulseManager.h"

#include "platform/cameras/ImpulseSource.h"
#include "platform/content/HookActions.h"

engine::Ref<ZanImpulseManager> ZanImpulseManager::_instance;

void ZanImpulseManager::OnFirstFrame() { _instance = this; }

void ZanImpulseManager::OnDestroy() {
    // A manager that has already been replaced must not clear its successor's registration.
    if (_instance.Get() == this) _instance.Reset();
}

void ZanImpulseManager::Generate(engine::Ref<engine::ImpulseSource> ZanImpulseManager::*source,
                                 float strength) {
    ZanImpulseManager* manager = _instance.Get();
    if (!manager) return;
    // A source left unassigned makes its shake a silent no-op.
    if (engine::ImpulseSource* s = (manager->*source).Get()) s->GenerateImpulse(strength);
}

void ZanImpulseManager::Damage(float strength) { Generate(&ZanImpulseManager::damageImpulse, strength); }
void ZanImpulseManager::Block(float strength) { Generate(&ZanImpulseManager::blockImpulse, strength); }
void ZanImpulseManager::Special(float strength) { Generate(&ZanImpulseManager::specialImpulse, strength); }

void ZanImpulseManager::RegisterHookAction() {
    engine::HookActions::Register("cameraImpulse", [](engine::HookArgs& args) {
        const std::string impulse = args.OneOf("impulse", {"damage", "block", "special"});
        const auto strength = static_cast<float>(args.Number("strength", 1.0, engine::FieldRange::Above(0)));
        void (*shake)(float) = impulse == "damage" ? Damage : impulse == "block" ? Block : Special;
        // Choice and strength are fixed when the arguments are read; the manager is looked up at
        // each call, so the action may be built before one exists.
        return std::function<void(const engine::HookCall&)>([shake, strength](const engine::HookCall&) { shake(strength); });
    });
}
