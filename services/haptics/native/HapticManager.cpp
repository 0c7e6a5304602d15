/*
 * Gates each cue on device support and the enabled flag, then hands it to the one platform
 * implementation it owns.
 */
#include "services/haptics/native/HapticManager.h"

#include "platform/native/NativePlatform.h"
#include "services/haptics/native/HapticAndroid.h"
#include "services/haptics/native/HapticDesktop.h"

namespace Halvorn::Native {

// Passing null selects the platform default, so the other methods can use the pointer without
// checking it.
HapticManager::HapticManager(bool hapticEnabled, std::unique_ptr<IHapticNative> hapticNative)
    : _hapticNative(hapticNative ? std::move(hapticNative) : CreateDefaultNative()), _hapticEnabled(hapticEnabled) {}

void HapticManager::HapticImpact(HapticImpactType feedbackType) {
    if (HapticOn()) _hapticNative->HapticImpact(feedbackType);
}

void HapticManager::HapticNotification(HapticNotificationType feedbackType) {
    if (HapticOn()) _hapticNative->HapticNotification(feedbackType);
}

std::unique_ptr<IHapticNative> HapticManager::CreateDefaultNative(int cooldownTime) {
    switch (engine::NativePlatform::Current()) {
        case engine::NativePlatformKind::Android: return std::make_unique<HapticAndroid>(cooldownTime);
        // Leaves the switch for the shared return below, which also serves any kind without a case
        // of its own.
        case engine::NativePlatformKind::Desktop: break;
    }
    return std::make_unique<HapticDesktop>(cooldownTime);
}

}  // namespace Halvorn::Native
