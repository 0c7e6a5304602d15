/*
 * Shows and hides the fight's button bar on the fight's start and end events, and passes the
 * buttons' events on to the fight held in _fight. ToggleVisibility handles both directions: it
 * either hands over to the tutorial reveal or resets what a reveal may have left behind. The
 * reveal is a chain of tutorial-state subscriptions, all kept in ftueSub, so disposing that one
 * member stops the chain at any step. Each button has one bounce handle that holds first its
 * scale-in and then its pulse.
 */
#include "game/ui/CombatUI.h"

#include "framework/tasks/CoroutineBuilder.h"
#include "game/tutorial/TutorialSteps.h"
#include "game/combat/ZanFight.h"
#include "game/combat/ZanMonster.h"
#include "platform/core/Find.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/tween/Tween.h"

using namespace engine;
using Halvorn::Utils::CoroutineBuilder;

void CombatUI::OnCreate() {
    _fightStarted = ZanFight::FightStarted().Add([this](ZanFight& f) {
        if (!_fight) _fight = &f;  // the scene's fight may come after the bar
        ToggleVisibility(true);
    });
    _fightEnded = ZanFight::FightEnded().Add([this](ZanFight&) { ToggleVisibility(false); });
    if (!_fight) _fight = FindComponent<ZanFight>(true);
    if (Button* b = attackButton.Get()) _attackClick = b->Clicked().Add([this] { Attack(); });
    if (Button* b = DefendButtonControl()) {
        _defendDown = b->Pressed().Add([this] { DefendOn(); });
        _defendUp = b->Released().Add([this] { DefendOff(); });
    }
    if (Button* b = specialButton.Get()) _specialClick = b->Clicked().Add([this] { SpecialAttack(); });
    // Starts hidden. With false the tutorial branch cannot be taken, so this runs the plain reset
    // path.
    ToggleVisibility(false);
}

// The authored reference is to an object, so the Button may sit on it or on a child. Returns null
// when the reference is empty or holds no Button; callers check for that.
Button* CombatUI::DefendButtonControl() const {
    SceneObject* o = defendButton.Get();
    return o ? o->GetComponentInChildren<Button>(true) : nullptr;
}

void CombatUI::Attack() {
    if (ZanFight* f = _fight.Get()) f->PlayerAttack();
}
// Press and release arrive as two separate events, so the defence lasts from one to the other.
void CombatUI::DefendOn() {
    if (ZanFight* f = _fight.Get()) f->PlayerDefend(true);
}
void CombatUI::DefendOff() {
    if (ZanFight* f = _fight.Get()) f->PlayerDefend(false);
}
void CombatUI::SpecialAttack() {
    if (ZanFight* f = _fight.Get()) f->PlayerAttackSpecial();
}

void CombatUI::ToggleVisibility(bool val) {
    active = val;
    // Ends a slide still under way, so that two tweens never pull the bar's y in different
    // directions.
    slide.Kill();
    if (SceneObject* bar = buttonSlider.Get()) {
        slide = Tween::LocalMoveY(bar->GetTransform(), val ? 0.0f : _hiddenY, _slideSeconds)
                    .SetEase(val ? Ease::OutBack : Ease::InBack)
                    .SetUpdate(true);
    }
    // Returns before the resets below, which would kill the attack pulse and show the buttons that
    // the reveal hides.
    if (val && TutorialSteps::RunningIn(FtueState::WaitForAttack)) {
        RunTutorialReveal();
        return;
    }
    KillBounce(attackBounce, attackTransform.Get());
    KillBounce(specialBounce, specialTransform.Get());
    KillBounce(defenceBounce, defenceTransform.Get());
    // Without this the watch could still start the special's pulse after the bar has been reset.
    if (_specialWatch) _specialWatch->Stop();
    // Drops the pending reveal step, so a later tutorial state no longer changes the buttons.
    ftueSub.Dispose();
    if (shadow) shadow->SetActive(false);
    if (Button* b = attackButton.Get()) b->SetInteractable(true);
    if (Button* b = DefendButtonControl()) b->SetInteractable(true);
    if (val) {
        // Outside the reveal every control is there, also after a reveal that
        // was cut short (a tutorial fight lost before the special).
        if (SceneObject* d = defendButton.Get()) d->SetActive(true);
        if (Button* s = specialButton.Get()) s->Object().SetActive(true);
    }
}

// ------------------------------------------------------------ tutorial reveal

TweenHandle CombatUI::PulseLoop(SceneObject& part, float punchSeconds) const {
    Transform& t = part.GetTransform();
    const Vec3 punch = Vec3::One() * _pulseStrength;
    // One cycle is the wait plus one punch: with the defaults, 0.92 + 0.3 = 1.22 s for attack and
    // 0.92 + 0.2 = 1.12 s for defend. Minus one loops means it repeats until killed.
    return Tween::Sequence()
        .AppendInterval(_pulseWait)
        .Append(Tween::PunchScale(t, punch, punchSeconds, _pulseVibrato, _pulseElasticity))
        .SetLoops(-1)
        .SetUpdate(true)
        .SetTarget(part);
}

void CombatUI::ScaleInThenPulse(SceneObject& part, TweenHandle& bounce, float punchSeconds) {
    // A part already growing or pulsing is left as it is. Callers test the same handle before they
    // set the scale to zero, because a part shrunk and then refused here would stay invisible.
    if (bounce.IsActive()) return;
    SceneObject* p = &part;
    // The callback writes through this pointer after the function has returned, so `bounce` must
    // be a member that outlives the sequence, not a local handle.
    TweenHandle* slot = &bounce;
    const CombatUI* self = this;
    // The scale-in is held in the bounce slot, so killing the slot before it
    // ends also keeps the pulse from starting.
    bounce = Tween::Sequence()
                 .Append(Tween::Scale(part.GetTransform(), 1.0f, _slideSeconds).SetEase(Ease::OutBack))
                 .AppendCallback([self, p, slot, punchSeconds] { *slot = self->PulseLoop(*p, punchSeconds); })
                 .SetUpdate(true)
                 .SetTarget(part);
}

void CombatUI::KillBounce(TweenHandle& bounce, SceneObject* part) {
    // The scale is reset only when a tween was really running; otherwise it is left untouched.
    if (!bounce.IsActive()) return;
    bounce.Kill();
    // A pulse cut mid-punch would leave the button squeezed or swollen.
    if (part) part->GetTransform().SetLocalScale(Vec3::One());
}

void CombatUI::RunTutorialReveal() {
    // A reveal that starts again waits from its first step, whatever step the earlier one had
    // reached.
    ftueSub.Dispose();
    if (SceneObject* d = defendButton.Get()) d->SetActive(false);
    if (Button* s = specialButton.Get()) s->Object().SetActive(false);
    if (SceneObject* r = specialRing.Get()) r->SetActive(false);
    if (SceneObject* a = attackTransform.Get()) {
        // If the bar is shown again while the attack button still pulses, the pulse goes on
        // instead of restarting from zero.
        if (!attackBounce.IsActive()) {
            a->GetTransform().SetLocalScale(Vec3::Zero());
            ScaleInThenPulse(*a, attackBounce, _attackPulseSeconds);
        }
    }
    TutorialSteps* tutorial = TutorialSteps::Connected();
    if (!tutorial) return;
    // Each step waits for the first time the tutorial reaches a state, then
    // replaces its own subscription with the next one.
    ftueSub = tutorial->SubscribeState([this, tutorial](FtueState s) {
        // WaitForDefend is listened for only after WaitForEnemy has been seen; other states leave
        // this step waiting.
        if (s != FtueState::WaitForEnemy) return;
        CombatUI* self = this;
        self->ftueSub = tutorial->SubscribeState([self](FtueState s2) {
            if (s2 == FtueState::WaitForDefend) self->OnWaitForDefend();
        });
    });
}

void CombatUI::OnWaitForDefend() {
    CombatUI* self = this;
    if (SceneObject* s = shadow.Get()) s->SetActive(true);
    if (SceneObject* d = defendButton.Get()) d->SetActive(true);
    if (SceneObject* part = defenceTransform.Get()) {
        // Same guard as for the attack button: shrink to zero only when a new scale-in will
        // follow.
        if (!defenceBounce.IsActive()) {
            part->GetTransform().SetLocalScale(Vec3::Zero());
            ScaleInThenPulse(*part, defenceBounce, _defencePulseSeconds);
        }
    }
    TutorialSteps* tutorial = TutorialSteps::Connected();
    if (!tutorial) return;
    self->ftueSub = tutorial->SubscribeState([self](FtueState s) {
        if (s == FtueState::WaitForSpecial) self->OnWaitForSpecial();
    });
}

void CombatUI::OnWaitForSpecial() {
    // This is the last step, so no subscription takes the place of the old one.
    ftueSub.Dispose();
    // Only the defend pulse ends here. The attack button's runs on until ToggleVisibility takes
    // its reset path.
    KillBounce(defenceBounce, defenceTransform.Get());
    if (SceneObject* s = shadow.Get()) s->SetActive(false);
    Tween::DelayedCall(_specialRevealDelay, [this] {
        if (Button* s = specialButton.Get()) s->Object().SetActive(true);
        // Button and ring grow together from 0 to 1. Their tweens are not stored in specialBounce,
        // which leaves that slot free for the pulse the watch below starts.
        for (SceneObject* part : {specialTransform.Get(), specialRing.Get()}) {
            if (!part) continue;
            part->SetActive(true);
            part->GetTransform().SetLocalScale(Vec3::Zero());
            Tween::Scale(part->GetTransform(), 1.0f, _slideSeconds).SetEase(Ease::OutBack).SetUpdate(true);
        }
    })
        .SetUpdate(true)
        .SetTarget(*this);

    auto realClock = [] { return static_cast<float>(Time::RealTime()); };
    // Waits out the reveal delay first, then polls without a time limit until the special is
    // charged, and only then starts its pulse. It is cancelled if this object becomes inactive in
    // the hierarchy.
    _specialWatch = CoroutineBuilder::Duration(*this, _specialRevealDelay)
                        .SetTimeSource(realClock)
                        .ContinueWithInfinite()
                        .AddCancelConditions([this](float) { return !Object().ActiveInHierarchy(); })
                        .AddCompleteConditions([this](float) {
                            ZanFight* f = _fight.Get();
                            ZanMonster* player = f ? f->Fighters().first : nullptr;
                            // Passes once the remaining cool-down is below about 0.01: progress
                            // 0.02 gives 0.98 and keeps waiting, 0.005 gives 0.995 and completes.
                            // Without a fight or a player monster it also keeps waiting.
                            return player && 1 - player->SpecialAttack().CooldownProgress() > 0.99f;
                        })
                        .AddOnComplete([this](float) {
                            if (specialBounce.IsActive()) return;
                            // Goes straight to the loop, without ScaleInThenPulse, since the
                            // delayed call above does the growing.
                            if (SceneObject* part = specialTransform.Get()) specialBounce = PulseLoop(*part, _specialPulseSeconds);
                        })
                        .Run();
}
