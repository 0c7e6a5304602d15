/*
 * Forwards haptic events raised by the combat code to the haptic service. Creation adds one
 * listener to the shared hook, and destruction removes it.
 */
#include "app/composition/FightHapticCues.h"

#include "game/combat/CombatHooks.h"
#include "app/composition/CompositionTypes.h"
#include "platform/content/TypeRegistry.h"
#include "services/haptics/Haptics.h"

void RegisterFightHapticCuesTypes() { engine::RegisterComponent<FightHapticCues>("FightHapticCues"); }

void FightHapticCues::OnCreate() {
    // The listener captures nothing and looks the service up for each cue, so a service that
    // appears or goes away during the scene is respected.
    _cues = CombatHooks::HapticCue().Add([](FightHaptic cue) {
        // The service comes with the scene's Haptics component; without one
        // the fight simply has no cues.
        HapticService* service = Haptics::Service();
        if (!service) return;
        switch (cue) {
            case FightHaptic::Summon: service->Summon(); break;
            case FightHaptic::EnemyDied: service->EnemyDied(); break;
            case FightHaptic::LightImpact: service->Impact(HapticService::HapticImpactType::Light); break;
            case FightHaptic::PlayerSpecial: service->PlayerSpecial(); break;
        }
    });
}

void FightHapticCues::OnDestroy() { _cues.Disconnect(); }
