#pragma once
// SpecialAttackCamera: the close-up of a special attack, one per scene. A
// virtual camera frames two proxy objects that take the attacker's and the
// victim's position and rotation when the close-up is shown; it is enabled
// exactly while the close-up is displayed.
//
// The close-up is shown by a special attack and hidden at the latest when
// that attack lands, when the attacker starts to block, or when the fight
// ends. A second show while it is displayed gets no token and changes
// nothing.
//
// On its first frame it becomes the scene's instance, hides the close-up,
// listens to the end of fights and connects itself to combat; it undoes
// that when destroyed. The static front does nothing while there is no
// instance.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace engine {
class VirtualCamera;
class TargetGroup;
class Transform;
}  // namespace engine

class SpecialAttackCamera : public engine::Component {
public:
    // The receipt of a successful ShowCamera.
    class HideToken {
    public:
        void HideCamera() { SpecialAttackCamera::HideCamera(); }
    };

    // Null when the close-up is already displayed (or there is no instance).
    static std::shared_ptr<HideToken> ShowCamera(const engine::Transform& attacker, const engine::Transform& victim);
    static void HideCamera();
    static bool IsDisplayed();
    static void SetDisplayed(bool displayed);
    static void SetParticipants(const engine::Transform& attacker, const engine::Transform& victim);
    static SpecialAttackCamera* Instance() { return instance.Get(); }

    engine::Ref<engine::VirtualCamera> _camera;  // enabled while the close-up shows
    engine::Ref<engine::TargetGroup> _target;    // frames the two proxies
    engine::Ref<engine::SceneObject> _attacker;  // proxy of the attacker
    engine::Ref<engine::SceneObject> _victim;    // proxy of the victim

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    static engine::Ref<SpecialAttackCamera> instance;
    engine::ScopedConnection _fightEnded;
};
