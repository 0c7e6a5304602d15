#pragma once
// ZanSummonHands: the animated hands that draw the signs while the player
// summons. Hidden until a summon request, shown while the player draws,
// hidden again once the summon completes.
//
// A sign switched on shows its sign effects, sets the animator trigger of its
// sign ("1", "2", "3" with the default pairs) and plays the particle effect;
// a sign switched off hides its effects and sets the trigger "Reset".
#include <memory>
#include <string>
#include <vector>

#include "game/combat/ZanFight.h"
#include "platform/content/ContentRefs.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace engine {
class Animator;
class ParticleEmitter;
class SceneObject;
}  // namespace engine

class ZanSummonHands : public engine::Component {
public:
    static constexpr char Sign1 = 'A';
    static constexpr char Sign2 = 'F';
    static constexpr char Sign3 = 'I';
    static constexpr const char* ResetTrigger = "Reset";

    struct SignTransform {
        char Sign = 'A';
        engine::Ref<engine::SceneObject> Effect;  // may be empty
    };
    struct SignAnimation {
        char sign = 'A';
        int trigger = 1;  // the trigger is this number in decimal
    };

    void OnSummonStarted(const std::shared_ptr<ZanFight::SummonToken>& token);
    void OnSummonComplete(const engine::TemplateRef& summoned);
    void OnSignActivated(bool activated, char element);
    // Hides the hands (the UI manager does when the roster opens).
    void HideHands();

    // Authored settings.
    engine::Ref<engine::Animator> _animator;          // the first one below when left empty
    engine::Ref<engine::ParticleEmitter> _particles;  // the first one below when left empty
    std::vector<SignTransform> _signEffects{{Sign1, {}}, {Sign2, {}}, {Sign3, {}}};
    std::vector<SignAnimation> _signAnimations{{Sign1, 1}, {Sign2, 2}, {Sign3, 3}};

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    engine::ScopedConnection _signActivated;
    engine::ScopedConnection _summonRequested;
    engine::ScopedConnection _summonComplete;
};
