/*
 * Plays cues as controller rumble, looking up the default profile for each cue and dropping those
 * that arrive before the game-clock timer has fired.
 */
#include "services/haptics/native/HapticDesktop.h"

#include "platform/native/ControllerRumble.h"

namespace Halvorn::Native {

HapticDesktop::HapticDesktop(int cooldownTime) : _cooldownTime(cooldownTime) {}

// The timer's callback captures this object, so it must not outlive it.
HapticDesktop::~HapticDesktop() { _cooldownTimer.Cancel(); }

void HapticDesktop::HapticNotification(HapticNotificationType type) { Play(DefaultProfile(type)); }
void HapticDesktop::HapticImpact(HapticImpactType type) { Play(DefaultProfile(type)); }

bool HapticDesktop::OnCooldown() const { return _onCooldown && _cooldownTimer.Pending(); }

void HapticDesktop::Play(const HapticProfile& profile) {
    if (profile.Duration <= 0 || OnCooldown()) return;  // an unknown cue has an empty profile
    engine::ControllerRumble::Rumble(profile.Amplitude, profile.Duration);
    _onCooldown = true;
    if (!engine::Engine::Exists()) return;
    // A heavy impact lasts 80 ms, so with a 45 ms cool-down the next cue can play after 0.125 s.
    _cooldownTimer = engine::Engine::Current().After(
        (_cooldownTime + profile.Duration) / 1000.0, [this] { _onCooldown = false; }, engine::ClockKind::Game);
}

}  // namespace Halvorn::Native
