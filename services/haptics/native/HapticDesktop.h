#pragma once
// HapticDesktop: haptics on desktop, played as the rumble of the connected
// game controllers (nothing happens while none is connected; a controller
// plugged in later is used from then on, so haptics count as supported).
//
// Cues use the same default profiles and the same cool-down rule as on the
// phone (HapticAndroid): a cue within a vibration's duration plus
// `cooldownTime` ms of game time after it is dropped.
#include <map>

#include "platform/core/Engine.h"
#include "services/haptics/native/HapticProfile.h"
#include "services/haptics/native/IHapticNative.h"

namespace Halvorn::Native {

class HapticDesktop : public IHapticNative {
public:
    explicit HapticDesktop(int cooldownTime);
    ~HapticDesktop() override;
    HapticDesktop(const HapticDesktop&) = delete;
    HapticDesktop& operator=(const HapticDesktop&) = delete;

    bool HapticSupported() const override { return true; }
    void HapticNotification(HapticNotificationType type) override;
    void HapticImpact(HapticImpactType type) override;

    bool OnCooldown() const;

private:
    void Play(const HapticProfile& profile);

    bool _onCooldown = false;
    int _cooldownTime;
    engine::TimerHandle _cooldownTimer;
};

}  // namespace Halvorn::Native
