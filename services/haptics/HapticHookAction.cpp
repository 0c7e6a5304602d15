/*
 * Offers the haptic cues to authored content as a hook action. A table pairs each cue name with a
 * call on HapticService. The registered factory resolves the cue argument to its table entry and
 * returns the function that plays it on a hook call.
 */
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/content/HookActions.h"
#include "services/haptics/Haptics.h"
#include "services/haptics/HapticsTypes.h"

void RegisterHapticHookAction() {
    using Play = std::function<void(HapticService&)>;
    // Static, so the captureless factory below can still use the table after this function has
    // returned.
    static const std::vector<std::pair<std::string, Play>> cues = {
        {"Light", [](HapticService& h) { h.Impact(HapticService::HapticImpactType::Light); }},
        {"Medium", [](HapticService& h) { h.Impact(HapticService::HapticImpactType::Medium); }},
        {"Heavy", [](HapticService& h) { h.Impact(HapticService::HapticImpactType::Heavy); }},
        {"Success", [](HapticService& h) { h.Notification(HapticService::HapticNotificationType::Success); }},
        {"Warning", [](HapticService& h) { h.Notification(HapticService::HapticNotificationType::Warning); }},
        {"Error", [](HapticService& h) { h.Notification(HapticService::HapticNotificationType::Error); }},
        {"Click", [](HapticService& h) { h.Click(); }},
        {"Summon", [](HapticService& h) { h.Summon(); }},
        {"PlayerSpecial", [](HapticService& h) { h.PlayerSpecial(); }},
        {"EnemyDied", [](HapticService& h) { h.EnemyDied(); }},
    };
    engine::HookActions::Register("haptic", [](engine::HookArgs& args) {
        std::vector<std::string> names;
        for (const auto& [name, play] : cues) names.push_back(name);
        const std::string cue = args.OneOf("cue", names);
        Play play;
        for (const auto& [name, p] : cues)
            if (name == cue) play = p;
        // Captures the cue but not the service: looking that up on each call picks up a
        // replacement made since.
        return std::function<void(const engine::HookCall&)>([play](const engine::HookCall&) {
            if (HapticService* service = Haptics::Service()) play(*service);
        });
    });
}
