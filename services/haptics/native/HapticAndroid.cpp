/*
 * Turns haptic cues into calls on a Java activity object. A cue's type selects a profile from one
 * of two maps, and Play either drops it during the cool-down or vibrates and starts a timer that
 * ends the cool-down. The activity handle is shared by all instances, while profiles and cool-down
 * belong to each object.
 */
#include "services/haptics/native/HapticAndroid.h"

#include "platform/native/NativeBridge.h"

namespace Halvorn::Native {

using engine::NativeBridge;

HapticAndroid::HapticAndroid(int cooldownTime, std::optional<HapticProfile> success,
                             std::optional<HapticProfile> warning, std::optional<HapticProfile> error,
                             std::optional<HapticProfile> light, std::optional<HapticProfile> medium,
                             std::optional<HapticProfile> heavy)
    : _notificationHaptics{{HapticNotificationType::Success, success.value_or(DefaultProfile(HapticNotificationType::Success))},
                           {HapticNotificationType::Warning, warning.value_or(DefaultProfile(HapticNotificationType::Warning))},
                           {HapticNotificationType::Error, error.value_or(DefaultProfile(HapticNotificationType::Error))}},
      _impactHaptics{{HapticImpactType::Light, light.value_or(DefaultProfile(HapticImpactType::Light))},
                     {HapticImpactType::Medium, medium.value_or(DefaultProfile(HapticImpactType::Medium))},
                     {HapticImpactType::Heavy, heavy.value_or(DefaultProfile(HapticImpactType::Heavy))}},
      _cooldownTime(cooldownTime),
      _hapticSupported(NativeBridge::CallBool(Instance(), "hapticSupported")) {}

// A cool-down timer still pending would otherwise call into a dead object.
HapticAndroid::~HapticAndroid() { _cooldownTimer.Cancel(); }

const engine::NativeRef& HapticAndroid::Instance() {
    if (!_resolved) {
        // Set before the lookup, so a failed lookup is not repeated on later calls either.
        _resolved = true;
        _class = NativeBridge::FindClass(ActivityClass);
        _instance = NativeBridge::CallStaticObject(_class, "Instance", ActivityClass);
    }
    return _instance;
}

void HapticAndroid::HapticNotification(HapticNotificationType type) {
    auto it = _notificationHaptics.find(type);
    if (it != _notificationHaptics.end()) Play(it->second);
}

void HapticAndroid::HapticImpact(HapticImpactType type) {
    auto it = _impactHaptics.find(type);
    if (it != _impactHaptics.end()) Play(it->second);
}

void HapticAndroid::Vibrate(const HapticProfile& profile) {
    NativeBridge::CallVoid(Instance(), "vibrate", profile.Duration, profile.Amplitude);
}

// Needs both the flag and a pending timer, so a flag left set by a lost timer cannot mute haptics
// for good.
bool HapticAndroid::OnCooldown() const {
    // A timer that can no longer fire (its engine is gone) ends the cool-down too.
    return _onCooldown && _cooldownTimer.Pending();
}

void HapticAndroid::Play(const HapticProfile& profile) {
    if (OnCooldown()) return;
    Vibrate(profile);
    _onCooldown = true;
    // The flag stays set here, but without a pending timer it does not block the next cue.
    if (!engine::Engine::Exists()) return;  // no game clock to time the cool-down with
    // Dividing by 1000.0 keeps the fraction of a second: a 40 ms profile with a 45 ms cool-down
    // gives 0.085 s, where integer division would give 0.
    _cooldownTimer = engine::Engine::Current().After(
        (_cooldownTime + profile.Duration) / 1000.0, [this] { _onCooldown = false; }, engine::ClockKind::Game);
}

}  // namespace Halvorn::Native
