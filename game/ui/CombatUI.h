#pragma once
// CombatUI: the sliding bar with the attack (tap), defend (hold) and special
// buttons, sending the player's input to the fight. It slides in (local y 0)
// on FightStarted and out (local y -500) on FightEnded, on the real-time
// clock.
//
// During the first-run fight (a slide-in while the tutorial waits for the
// first attack) it reveals the buttons one by one with pulsing hints: attack
// first, defend when the tutorial waits for a block, special 1 s after it
// waits for the special (real time: the tutorial stops the game clock
// there). Every later ToggleVisibility ends the pulses.
#include <memory>

#include "framework/tasks/ICoroutineHandle.h"
#include "platform/reactive/Subscription.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Button.h"

class ZanFight;
class GameplayService;

class CombatUI : public engine::Component {
public:
    static constexpr float SlideSeconds = 0.3f;
    static constexpr float HiddenY = -500;
    static constexpr float PulseWait = 0.92f;
    static constexpr float PulseStrength = 0.2f;
    static constexpr float SpecialRevealDelay = 1.0f;

    void Construct(GameplayService&) {}

    void Attack();
    void DefendOn();
    void DefendOff();
    void SpecialAttack();
    void ToggleVisibility(bool val);

    ZanFight* Fight() const { return _fight.Get(); }

    // Authored settings, in declared order.
    engine::Ref<ZanFight> _fight;  // the first fight of the open scenes when empty
    engine::Ref<engine::SceneObject> buttonSlider;
    engine::Ref<engine::SceneObject> attackTransform, defenceTransform, specialTransform;
    bool active = false;
    engine::TweenHandle slide;
    engine::Ref<engine::SceneObject> defendButton;  // its Button is on it or a child
    engine::Ref<engine::SceneObject> shadow;
    engine::Ref<engine::Button> attackButton, specialButton;
    engine::TweenHandle attackBounce, defenceBounce, specialBounce;
    engine::Subscription ftueSub;

protected:
    void OnCreate() override;

private:
    void RunTutorialReveal();
    void OnWaitForDefend();
    void OnWaitForSpecial();
    engine::Button* DefendButtonControl() const;
    // Scales `part` from 0 to 1, then starts its endless pulse in `bounce`.
    void ScaleInThenPulse(engine::SceneObject& part, engine::TweenHandle& bounce, float punchSeconds);
    static engine::TweenHandle PulseLoop(engine::SceneObject& part, float punchSeconds);
    void KillBounce(engine::TweenHandle& bounce, engine::SceneObject* part);

    engine::ScopedConnection _fightStarted, _fightEnded;
    engine::ScopedConnection _attackClick, _defendDown, _defendUp, _specialClick;
    std::shared_ptr<Halvorn::Utils::ICoroutineHandle> _specialWatch;
};
