#pragma once
// A vibration profile: how long and how strong one vibration is, and the
// default profile of every cue.
#include "services/haptics/native/HapticImpactType.h"
#include "services/haptics/native/HapticNotificationType.h"

namespace Halvorn::Native {

struct HapticProfile {
    int Duration = 0;   // milliseconds
    int Amplitude = 0;  // 1-255, the phones' vibrator scale

    friend bool operator==(const HapticProfile&, const HapticProfile&) = default;
};

constexpr HapticProfile DefaultProfile(HapticNotificationType type) {
    switch (type) {
        case HapticNotificationType::Success: return {100, 120};
        case HapticNotificationType::Warning: return {120, 200};
        case HapticNotificationType::Error: return {180, 220};
    }
    return {};
}

constexpr HapticProfile DefaultProfile(HapticImpactType type) {
    switch (type) {
        case HapticImpactType::Light: return {20, 40};
        case HapticImpactType::Medium: return {40, 120};
        case HapticImpactType::Heavy: return {80, 255};
    }
    return {};
}

}  // namespace Halvorn::Native
