#pragma once
// HapticService: turns game moments into vibration cues: single impacts, and
// short timed patterns for a summon, the player's special attack and an
// enemy's death.
//
// Every cue passes the player's switch HapticsEnabled() (a saved bool whose
// key and default are the game's: the start-up composition names them with
// UseSwitchKey before the first cue), which is shared by all instances;
// nothing plays while it is off. Each instance has its own native bridge, and so its own
// cool-down: cues of one instance never block another's.
//
// Patterns start at once (their first impact plays immediately) and wait on
// the game clock, so they follow the time scale. Each later impact checks
// the switch again, so turning haptics off silences the rest of a running
// pattern. Patterns are neither cancelled nor merged: a new one overlaps a
// running one, and impacts that fall into the bridge's cool-down are
// dropped. A pattern still running when its service is destroyed ends.
// Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "framework/saved/SavedValue.h"
#include "services/haptics/native/HapticManager.h"

class HapticService {
public:
    using HapticImpactType = Halvorn::Native::HapticImpactType;
    using HapticNotificationType = Halvorn::Native::HapticNotificationType;

    // The player's switch. Throws std::logic_error while no key was named.
    static SavedValue<bool>& HapticsEnabled();
    static void UseSwitchKey(const std::string& key, bool defaultOn);

    // One step of a pattern: an impact, or a wait of `seconds` of game time.
    struct PatternStep {
        bool isWait = false;
        HapticImpactType impact = HapticImpactType::Light;
        double seconds = 0;

        static PatternStep Impact(HapticImpactType type) { return {false, type, 0}; }
        static PatternStep Wait(double seconds) { return {true, HapticImpactType::Light, seconds}; }
    };

    // With the platform's default native haptics, enabled.
    HapticService();
    HapticService(const HapticService&) = delete;
    HapticService& operator=(const HapticService&) = delete;

    void Impact(HapticImpactType type);
    void Notification(HapticNotificationType type);
    void Click();  // a light impact

    // Light, 0.3 s, Light, 0.2 s, Light, 0.1 s, Heavy.
    void Summon();
    // Medium, 0.5 s, Heavy.
    void PlayerSpecial();
    // Heavy, 0.5 s, Light.
    void EnemyDied();

    // Starts `steps` as a pattern (nothing when the switch is off).
    void PlayPattern(const std::vector<PatternStep>& steps);

private:
    Halvorn::Native::HapticManager hapticManager;
    // Pending pattern steps hold it weakly: they end with this service.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
