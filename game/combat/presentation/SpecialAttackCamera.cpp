/*
 * Shows and hides the close-up through one static instance and hands both actions to combat as
 * hooks. The show hook poses the proxies and returns a token, which the hide hook turns back into
 * a HideCamera call. The displayed state is not stored apart: it is the enabled flag of the
 * virtual camera.
 */
#include "game/combat/presentation/SpecialAttackCamera.h"

#include "game/combat/CombatHooks.h"
#include "game/combat/ZanFight.h"
#include "game/combat/ZanMonster.h"
#include "platform/cameras/VirtualCamera.h"
#include "platform/core/SceneObject.h"

engine::Ref<SpecialAttackCamera> SpecialAttackCamera::instance;

namespace {

void CopyPose(const engine::Transform& from, const engine::Ref<engine::SceneObject>& to) {
    if (!to) return;
    to->GetTransform().SetPosition(from.Position());
    to->GetTransform().SetRotation(from.Rotation());
}

}  // namespace

void SpecialAttackCamera::OnFirstFrame() {
    instance = this;
    // Works through the static instance, so it has an effect only after the assignment above.
    HideCamera();
    _fightEnded = ZanFight::FightEnded().Add([](ZanFight&) { HideCamera(); });
    CombatHooks::ConnectSpecialCamera(
        [](const ZanMonster& attacker, const ZanMonster& victim) -> SpecialCamToken {
            return ShowCamera(attacker.GetTransform(), victim.GetTransform());
        },
        [](const SpecialCamToken& token) {
            // The cast relies on the token being one from the show hook above, which returns a
            // HideToken or null.
            if (token) std::static_pointer_cast<HideToken>(token)->HideCamera();
        });
}

void SpecialAttackCamera::OnDestroy() {
    _fightEnded.Disconnect();
    // A newer instance has connected its own hooks, so one that was replaced must not clear them.
    if (instance.Get() != this) return;
    instance.Reset();
    CombatHooks::ConnectSpecialCamera(nullptr, nullptr);
}

std::shared_ptr<SpecialAttackCamera::HideToken> SpecialAttackCamera::ShowCamera(const engine::Transform& attacker,
                                                                                const engine::Transform& victim) {
    // Refusing here keeps the proxies where the first attack put them.
    if (!instance || IsDisplayed()) return nullptr;
    SetDisplayed(true);
    SetParticipants(attacker, victim);
    return std::make_shared<HideToken>();
}

void SpecialAttackCamera::HideCamera() { SetDisplayed(false); }

bool SpecialAttackCamera::IsDisplayed() {
    SpecialAttackCamera* self = instance.Get();
    return self && self->_camera && self->_camera->Enabled();
}

void SpecialAttackCamera::SetDisplayed(bool displayed) {
    SpecialAttackCamera* self = instance.Get();
    if (self && self->_camera) self->_camera->SetEnabled(displayed);
}

void SpecialAttackCamera::SetParticipants(const engine::Transform& attacker, const engine::Transform& victim) {
    SpecialAttackCamera* self = instance.Get();
    if (!self) return;
    CopyPose(attacker, self->_attacker);
    CopyPose(victim, self->_victim);
}
