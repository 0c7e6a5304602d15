#include "game/combat/CombatHooks.h"

#include <exception>
#include <string>

#include "platform/core/Log.h"

namespace {
engine::Signal<FightHaptic>& HapticSignal() {
    static engine::Signal<FightHaptic> s;
    return s;
}
struct Camera {
    CombatHooks::ShowCamera show;
    CombatHooks::HideCamera hide;
};
Camera& SpecialCamera() {
    static Camera c;
    return c;
}
// Cues are side effects of what the player asked for: one that fails (a
// vibration switch that cannot be read, say) is logged and the action goes on.
template <class F>
void SideEffect(const char* what, F&& raise) {
    try {
        raise();
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string(what) + " failed and was skipped: " + e.what());
    }
}

}  // namespace

engine::Event<FightHaptic>& CombatHooks::HapticCue() { return HapticSignal(); }

// Replaces both callbacks at once, so a token is not left to a mismatched pair unless the camera
// changes between show and hide.
void CombatHooks::ConnectSpecialCamera(ShowCamera show, HideCamera hide) {
    SpecialCamera() = {std::move(show), std::move(hide)};
}

void CombatHooks::Haptic(FightHaptic cue) {
    SideEffect("A haptic cue", [&] { HapticSignal()(cue); });
}

// With no camera connected the token is null.
SpecialCamToken CombatHooks::ShowSpecialCamera(const ZanMonster& attacker, const ZanMonster& victim) {
    return SpecialCamera().show ? SpecialCamera().show(attacker, victim) : nullptr;
}

void CombatHooks::HideSpecialCamera(const SpecialCamToken& token) {
    if (SpecialCamera().hide) SpecialCamera().hide(token);
}
