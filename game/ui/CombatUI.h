#pragma once
// CombatUI: the sliding bar with the attack (tap), defend (hold) and special
// buttons, sending the player's input to the fight. It slides in (local y 0)
// on FightStarted and out (local y _hiddenY, -500 by default) on
// FightEnded, on the real-time clock.
//
// During the first-run fight (a slide-in while the tutorial waits for the
// first attack) it reveals the buttons one by one with pulsing hints: attack
// first, defend when the tutorial waits for a block, special
// _specialRevealDelay (1 s) after it waits for the special (real time: the
// tutorial stops the game clock there). Every later ToggleVisibility ends the
// pulses.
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
    // The special's charge ring behind its button: hidden and shown with it.
    engine::Ref<engine::SceneObject> specialRing;
    engine::TweenHandle attackBounce, defenceBounce, specialBounce;
    engine::Subscription ftueSub;
    // Tuning (real-time seconds).
    float _slideSeconds = 0.3f;  // the bar's slide, and each button's scale-in
    float _hiddenY = -500;       // the bar's local y while hidden
    float _pulseWait = 0.92f;    // before each punch of a pulse loop
    float _pulseStrength = 0.2f;  // added scale on each axis
    int _pulseVibrato = 10;
    float _pulseElasticity = 1;  // 0..1
    float _attackPulseSeconds = 0.3f;  // one punch of each button's pulse
    float _defencePulseSeconds = 0.2f;
    float _specialPulseSeconds = 0.2f;
    float _specialRevealDelay = 1.0f;  // WaitForSpecial -> the special button shows

protected:
    void OnCreate() override;

private:
    void RunTutorialReveal();
    void OnWaitForDefend();
    void OnWaitForSpecial();
    engine::Button* DefendButtonControl() const;
    // Scales `part` from 0 to 1, then starts its endless pulse in `bounce`.
    void ScaleInThenPulse(engine::SceneObject& part, engine::TweenHandle& bounce, float punchSeconds);
    engine::TweenHandle PulseLoop(engine::SceneObject& part, float punchSeconds) const;
    void KillBounce(engine::TweenHandle& bounce, engine::SceneObject* part);

    engine::ScopedConnection _fightStarted, _fightEnded;
    engine::ScopedConnection _attackClick, _defendDown, _defendUp, _specialClick;
    std::shared_ptr<Halvorn::Utils::ICoroutineHandle> _specialWatch;
};
