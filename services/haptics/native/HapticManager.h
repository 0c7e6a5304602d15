#pragma once
// HapticManager: the front of the native haptics. Forwards cues to its
// platform implementation only while haptics are supported by the device
// and enabled for this manager (fixed at construction).
//
// Without an implementation given, it makes the platform's default (see
// CreateDefaultNative) with the default cool-down and profiles.
#include <memory>

#include "services/haptics/native/IHapticNative.h"

namespace Halvorn::Native {

class HapticManager {
public:
    // Extra milliseconds after each vibration during which further cues are dropped.
    static constexpr int DefaultCooldownTime = 45;

    HapticManager(bool hapticEnabled, std::unique_ptr<IHapticNative> hapticNative = nullptr);

    bool HapticSupported() const { return _hapticNative->HapticSupported(); }
    bool HapticEnabled() const { return _hapticEnabled; }
    bool HapticOn() const { return HapticSupported() && HapticEnabled(); }

    void HapticImpact(HapticImpactType feedbackType);
    void HapticNotification(HapticNotificationType feedbackType);

    // HapticAndroid (through the Java bridge) on Android; HapticDesktop (the
    // game controller's rumble) elsewhere. All profiles at their defaults.
    static std::unique_ptr<IHapticNative> CreateDefaultNative(int cooldownTime = DefaultCooldownTime);

private:
    std::unique_ptr<IHapticNative> _hapticNative;
    bool _hapticEnabled;
};

}  // namespace Halvorn::Native
