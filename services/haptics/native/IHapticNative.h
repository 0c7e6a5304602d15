#pragma once
// IHapticNative: one platform's vibrator. Implementations decide what a cue
// feels like (its profile) and drop cues they cannot play now.
#include "services/haptics/native/HapticImpactType.h"
#include "services/haptics/native/HapticNotificationType.h"

namespace Halvorn::Native {

class IHapticNative {
public:
    virtual ~IHapticNative() = default;
    virtual bool HapticSupported() const = 0;
    virtual void HapticNotification(HapticNotificationType type) = 0;
    virtual void HapticImpact(HapticImpactType type) = 0;
};

}  // namespace Halvorn::Native
