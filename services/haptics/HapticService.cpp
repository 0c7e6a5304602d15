/*
 * Plays single cues and timed patterns through the native manager, gated by one saved switch.
 * Click and the named patterns all end in Impact, which reads the switch each time. PlayPattern
 * turns a list of steps into offsets from its start, plays impacts at offset zero directly and
 * hands later ones to the engine's timers.
 */
#include "services/haptics/HapticService.h"

#include "framework/saved/SavedValueSlot.h"
#include "platform/core/Engine.h"

using Halvorn::Native::HapticImpactType;
using Halvorn::Native::HapticNotificationType;

namespace {
SavedValueSlot<bool>& Switch() {
    static SavedValueSlot<bool> slot("HapticService");  // one switch for the process, as the player has one
    return slot;
}
}  // namespace

SavedValue<bool>& HapticService::HapticsEnabled() { return Switch().Get(); }
void HapticService::UseSwitchKey(const std::string& key, bool defaultOn) { Switch().Name(key, defaultOn); }

HapticService::HapticService() : hapticManager(true) {}

void HapticService::Impact(HapticImpactType type) {
    if (HapticsEnabled().Value()) hapticManager.HapticImpact(type);
}

void HapticService::Notification(HapticNotificationType type) {
    if (HapticsEnabled().Value()) hapticManager.HapticNotification(type);
}

void HapticService::Click() { Impact(HapticImpactType::Light); }

void HapticService::Summon() {
    // Waits add up, so the impacts fall at 0, 0.3, 0.5 and 0.6 s.
    PlayPattern({PatternStep::Impact(HapticImpactType::Light), PatternStep::Wait(0.3),
                 PatternStep::Impact(HapticImpactType::Light), PatternStep::Wait(0.2),
                 PatternStep::Impact(HapticImpactType::Light), PatternStep::Wait(0.1),
                 PatternStep::Impact(HapticImpactType::Heavy)});
}

void HapticService::PlayerSpecial() {
    PlayPattern({PatternStep::Impact(HapticImpactType::Medium), PatternStep::Wait(0.5),
                 PatternStep::Impact(HapticImpactType::Heavy)});
}

void HapticService::EnemyDied() {
    PlayPattern({PatternStep::Impact(HapticImpactType::Heavy), PatternStep::Wait(0.5),
                 PatternStep::Impact(HapticImpactType::Light)});
}

void HapticService::PlayPattern(const std::vector<PatternStep>& steps) {
    // Impact checks too, but without this a pattern begun while off would sound its later impacts
    // if the switch came on midway.
    if (!HapticsEnabled().Value()) return;
    // Every step is timed from the pattern's start, so frame boundaries do
    // not add up along the pattern.
    double at = 0;
    std::weak_ptr<bool> alive = _alive;
    for (const PatternStep& step : steps) {
        if (step.isWait) {
            at += step.seconds;
            continue;
        }
        if (at <= 0) {
            Impact(step.impact);
            continue;
        }
        // Impacts at offset zero have already played by now; only the delayed rest is dropped.
        if (!engine::Engine::Exists()) break;  // no game clock to wait on
        // Copied because `step` refers into the caller's list, which may be gone when the timer
        // fires.
        HapticImpactType type = step.impact;
        engine::Engine::Current().After(
            at,
            [this, alive, type] {
                // The lock fails once the service is destroyed, so `this` is not used after that.
                if (alive.lock()) Impact(type);
            },
            engine::ClockKind::Game);
    }
}
