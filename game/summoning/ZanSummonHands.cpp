/*
 * Shows the hands during a summon and turns sign switches into animation, particles and effect
 * objects. From the first frame on it listens to the class-level sign signal and to the fight's
 * summon requests; a request brings a token, whose completion hides the hands again. The component
 * switches its own object on and off, and its work is driven by these signals, not by frame
 * updates.
 */
#include "game/summoning/ZanSummonHands.h"

#include <string>

#include "game/combat/ZanMonster.h"
#include "game/summoning/SummoningTypes.h"
#include "game/summoning/ZanSummonButton.h"
#include "platform/anim/Animator.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/SceneObject.h"
#include "platform/particles/ParticleEmitter.h"

// Monster patterns are checked at load against the same three signs.
static_assert(ZanMonster::PatternSigns.size() == 3 && ZanMonster::PatternSigns[0] == ZanSummonHands::Sign1 &&
              ZanMonster::PatternSigns[1] == ZanSummonHands::Sign2 && ZanMonster::PatternSigns[2] == ZanSummonHands::Sign3);

namespace {

char ReadSign(const engine::ContentJson& j, engine::ReadContext& ctx) {
    // Shared by both records. size() counts chars, so a sign that UTF-8 stores in several bytes
    // fails the check.
    if (!j.is_string() || j.get<std::string>().size() != 1) ctx.Fail("expected a one-character sign, e.g. \"A\"");
    return j.get<std::string>()[0];
}

}  // namespace

void ZanSummonHands::OnCreate() {
    if (!_animator) _animator = GetComponentInChildren<engine::Animator>(true);
    if (!_particles) _particles = GetComponentInChildren<engine::ParticleEmitter>(true);
}

void ZanSummonHands::OnFirstFrame() {
    _signActivated = ZanSummonButton::SignActivated().Add([this](bool on, char sign) { OnSignActivated(on, sign); });
    _summonRequested = ZanFight::SummonRequested().Add(
        [this](const std::shared_ptr<ZanFight::SummonToken>& token) { OnSummonStarted(token); });
    // Hidden only after both connections are made: OnSummonStarted, called through the second one,
    // shows the object again.
    Object().SetActive(false);
}

void ZanSummonHands::OnSummonStarted(const std::shared_ptr<ZanFight::SummonToken>& token) {
    Object().SetActive(true);
    if (token)
        _summonComplete = token->SummonComplete().Add([this](const engine::TemplateRef& t) { OnSummonComplete(t); });
    for (const SignTransform& effect : _signEffects)
        if (engine::SceneObject* part = effect.Effect.Get()) part->SetActive(false);
}

void ZanSummonHands::OnSummonComplete(const engine::TemplateRef&) {
    // Dropped at the first completion, so a repeated Complete on this token does not come back
    // here.
    _summonComplete.Disconnect();
    Object().SetActive(false);
}

void ZanSummonHands::HideHands() { Object().SetActive(false); }

void ZanSummonHands::OnSignActivated(bool activated, char element) {
    for (const SignTransform& effect : _signEffects)
        if (effect.Sign == element)
            if (engine::SceneObject* part = effect.Effect.Get()) part->SetActive(activated);

    engine::Animator* animator = _animator.Get();
    // Effects were switched above for either direction; the animation splits here. Showing the
    // panel switches every active button off, so Reset can be set several times in a row without a
    // sign having been drawn.
    if (!activated || element == ' ') {
        if (animator) animator->SetTrigger(ResetTrigger);
        return;
    }
    // Only the first pair for the sign counts, while all its effects were switched above. With the
    // default pairs 'F' sets trigger "2"; a sign without a pair sets none and plays no particles.
    for (const SignAnimation& pair : _signAnimations) {
        if (pair.sign != element) continue;
        if (animator) animator->SetTrigger(std::to_string(pair.trigger));
        if (engine::ParticleEmitter* particles = _particles.Get()) particles->Play();
        break;
    }
}

void RegisterZanSummonHandsTypes() {
    engine::RegisterRecord<ZanSummonHands::SignTransform>("ZanSummonHands.SignTransform")
        .Custom("Sign", [](ZanSummonHands::SignTransform& s, const engine::ContentJson& j,
                           engine::ReadContext& ctx) { s.Sign = ReadSign(j, ctx); })
        .Field("Effect", &ZanSummonHands::SignTransform::Effect);
    engine::RegisterRecord<ZanSummonHands::SignAnimation>("ZanSummonHands.SignAnimation")
        .Custom("sign", [](ZanSummonHands::SignAnimation& s, const engine::ContentJson& j,
                           engine::ReadContext& ctx) { s.sign = ReadSign(j, ctx); })
        .Field("trigger", &ZanSummonHands::SignAnimation::trigger);
    engine::RegisterComponent<ZanSummonHands>("ZanSummonHands")
        .Field("_animator", &ZanSummonHands::_animator)
        .Field("_particles", &ZanSummonHands::_particles)
        .Field("_signEffects", &ZanSummonHands::_signEffects)
        .Field("_signAnimations", &ZanSummonHands::_signAnimations);
}
