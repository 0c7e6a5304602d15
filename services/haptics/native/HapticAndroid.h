#pragma once
// HapticAndroid: the phone's vibrator, reached through the Java class
// "com.halvorn.halvornnative.HapticActivity" of the studio's Android library.
//
// Contract of that class (the Android side must offer exactly these):
//   static HapticActivity Instance()     the activity object; asked once per process
//   boolean hapticSupported()            asked once per HapticAndroid
//   void vibrate(int durationMs, int amplitude)   one vibration (amplitude 1-255)
//
// Each cue maps to a profile and plays at once unless the previous
// vibration of this object is still cooling down: from a vibration's start
// until its duration plus `cooldownTime` ms of game time have passed, every
// cue (impact or notification) is dropped, not queued. The cool-down
// follows the time scale: while the game is paused it does not end.
// Main thread only.
#include <map>
#include <optional>

#include "platform/core/Engine.h"
#include "platform/native/NativeRef.h"
#include "services/haptics/native/HapticProfile.h"
#include "services/haptics/native/IHapticNative.h"

namespace Halvorn::Native {

class HapticAndroid : public IHapticNative {
public:
    static constexpr const char* ActivityClass = "com.halvorn.halvornnative.HapticActivity";

    // Profiles left unset take their defaults (HapticProfile.h).
    explicit HapticAndroid(int cooldownTime, std::optional<HapticProfile> success = {},
                           std::optional<HapticProfile> warning = {}, std::optional<HapticProfile> error = {},
                           std::optional<HapticProfile> light = {}, std::optional<HapticProfile> medium = {},
                           std::optional<HapticProfile> heavy = {});
    ~HapticAndroid() override;
    HapticAndroid(const HapticAndroid&) = delete;
    HapticAndroid& operator=(const HapticAndroid&) = delete;

    bool HapticSupported() const override { return _hapticSupported; }
    void HapticNotification(HapticNotificationType type) override;
    void HapticImpact(HapticImpactType type) override;

    // One vibration, with no cool-down check.
    void Vibrate(const HapticProfile& profile);

    bool OnCooldown() const;

private:
    // The activity object; the class and object are resolved on first use,
    // once per process (an empty handle when they cannot be).
    static const engine::NativeRef& Instance();
    void Play(const HapticProfile& profile);

    static inline engine::NativeRef _class;
    static inline engine::NativeRef _instance;
    static inline bool _resolved = false;

    std::map<HapticNotificationType, HapticProfile> _notificationHaptics;
    std::map<HapticImpactType, HapticProfile> _impactHaptics;
    bool _onCooldown = false;
    int _cooldownTime;
    bool _hapticSupported;
    engine::TimerHandle _cooldownTimer;
};

}  // namespace Halvorn::Native
