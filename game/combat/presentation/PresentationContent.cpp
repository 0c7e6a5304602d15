// Authored fields of the fight presentation's components, registered by
// RegisterPresentationTypes() (PresentationTypes.h).
#include "game/combat/ZanMonster.h"
#include "game/combat/presentation/FloatingDamageNumber.h"
#include "game/combat/presentation/LookAtConstraint.h"
#include "game/combat/presentation/MonsterEffectsTuning.h"
#include "game/combat/presentation/PresentationTypes.h"
#include "game/combat/presentation/RotationConstraint.h"
#include "game/combat/presentation/SpecialAttackCamera.h"
#include "game/combat/presentation/WorldText.h"
#include "game/combat/presentation/ZanImpulseManager.h"
#include "game/combat/presentation/ZanMonsterAnimator.h"
#include "game/combat/presentation/ZanMonsterEffects.h"
#include "platform/anim/Animator.h"
#include "platform/cameras/ImpulseSource.h"
#include "platform/cameras/TargetGroup.h"
#include "platform/cameras/VirtualCamera.h"
#include "platform/content/TypeRegistry.h"

// A struct rather than a free function because LookAtConstraint and RotationConstraint name it as
// a friend. Their _sources and _constraintActive are private, and a free function could not form
// the member pointers that the registration needs.
struct PresentationContent {
    // Each quoted name is the key under which content refers to the member beside it. Renaming a
    // C++ member only needs its pointer changed here, while changing a quoted name also affects
    // the content that uses it.
    static void Register() {
        using engine::FieldRange;
        using engine::RegisterComponent;
        using T = MonsterEffectsTuning;
        // Durations, waits and the spread window must be 0 or more, while distances, offsets and
        // the turn angle may be negative. Each range looks at one field alone. The rule that
        // PlayerSummonWait plus PlayerSummonRise (0.25 + 1 = 1.25 s by default) stays below
        // ZanFight::StartDelay joins two fields, so whoever edits the asset has to keep it.
        engine::RegisterRecord<MonsterEffectsTuning>("MonsterEffectsTuning")
            .Field("PopInDuration", &T::PopInDuration, FieldRange::AtLeast(0))
            .Field("PlayerSummonDrop", &T::PlayerSummonDrop)
            .Field("PlayerSummonWait", &T::PlayerSummonWait, FieldRange::AtLeast(0))
            .Field("PlayerSummonRise", &T::PlayerSummonRise, FieldRange::AtLeast(0))
            .Field("DesummonWait", &T::DesummonWait, FieldRange::AtLeast(0))
            .Field("DesummonDuration", &T::DesummonDuration, FieldRange::AtLeast(0))
            .Field("DesummonTurn", &T::DesummonTurn)
            .Field("DefeatDuration", &T::DefeatDuration, FieldRange::AtLeast(0))
            .Field("DefeatOvershoot", &T::DefeatOvershoot, FieldRange::AtLeast(0))
            .Field("DamageNumberRise", &T::DamageNumberRise)
            .Field("DamageNumberSpreadWindow", &T::DamageNumberSpreadWindow, FieldRange::AtLeast(0))
            .Custom("DamageNumberSpread",
                    [](T& t, const engine::ContentJson& j, engine::ReadContext& ctx) {
                        engine::ReadValue(t.DamageNumberSpread, j, ctx);
                        // Quick hits take these places in turn, so an empty list would leave none
                        // to take. A single place is accepted and gives successive numbers the
                        // same offset. The check follows the read because it judges the list that
                        // results from it.
                        if (t.DamageNumberSpread.empty()) ctx.Fail("needs at least one place");
                    })
            .Field("StrikeOffset", &T::StrikeOffset);
        // Field registers a data member and Operation registers a method. The _tuning field is
        // where a monster names the MonsterEffectsTuning asset whose record is registered above.
        RegisterComponent<ZanMonsterEffects>("ZanMonsterEffects")
            .Field("_parentMonster", &ZanMonsterEffects::_parentMonster)
            .Field("_defeatedEffects", &ZanMonsterEffects::_defeatedEffects)
            .Field("_hitEffects", &ZanMonsterEffects::_hitEffects)
            .Field("_strikeEffects", &ZanMonsterEffects::_strikeEffects)
            .Field("_summonEffects", &ZanMonsterEffects::_summonEffects)
            .Field("_playerSummonEffects", &ZanMonsterEffects::_playerSummonEffects)
            .Field("_desummonEffects", &ZanMonsterEffects::_desummonEffects)
            .Field("_damageNumberTemplate", &ZanMonsterEffects::_damageNumberTemplate)
            .Field("_hitPosition", &ZanMonsterEffects::_hitPosition)
            .Field("_strikePosition", &ZanMonsterEffects::_strikePosition)
            .Field("_shield", &ZanMonsterEffects::_shield)
            .Field("_specialAttackEffect", &ZanMonsterEffects::_specialAttackEffect)
            .Field("_tuning", &ZanMonsterEffects::_tuning)
            .Operation("PopInSummon", &ZanMonsterEffects::PopInSummon)
            .Operation("Defence", &ZanMonsterEffects::Defence)
            .Operation("SpecialAttack", &ZanMonsterEffects::SpecialAttack);
        // The elasticity is a share, so it is bounded on both sides: 0.5 is in range and 1.5 is
        // not. The duration and vibrato only have a lower bound, and _hitPunch itself has none.
        RegisterComponent<ZanMonsterAnimator>("ZanMonsterAnimator")
            .Field("_animator", &ZanMonsterAnimator::_animator)
            .Field("_hasSpecial", &ZanMonsterAnimator::_hasSpecial)
            .Field("_hasDefend", &ZanMonsterAnimator::_hasDefend)
            .Field("_hitPunch", &ZanMonsterAnimator::_hitPunch)
            .Field("_hitPunchDuration", &ZanMonsterAnimator::_hitPunchDuration, FieldRange::AtLeast(0))
            .Field("_hitPunchVibrato", &ZanMonsterAnimator::_hitPunchVibrato, FieldRange::AtLeast(0))
            .Field("_hitPunchElasticity", &ZanMonsterAnimator::_hitPunchElasticity, FieldRange::Between(0, 1))
            .Operation("TakeHit", &ZanMonsterAnimator::TakeHit);
        RegisterComponent<ZanImpulseManager>("ZanImpulseManager")
            .Field("damageImpulse", &ZanImpulseManager::damageImpulse)
            .Field("blockImpulse", &ZanImpulseManager::blockImpulse)
            .Field("specialImpulse", &ZanImpulseManager::specialImpulse);
        // ZanImpulseManager brings a hook action besides its component. Registering it here makes
        // both known through the same call.
        ZanImpulseManager::RegisterHookAction();
        // Only the references a scene has to supply are listed. The static instance and the
        // fight-ended connection are run-time state, set up on the component's first frame, and
        // stay out of content.
        RegisterComponent<SpecialAttackCamera>("SpecialAttackCamera")
            .Field("_camera", &SpecialAttackCamera::_camera)
            .Field("_target", &SpecialAttackCamera::_target)
            .Field("_attacker", &SpecialAttackCamera::_attacker)
            .Field("_victim", &SpecialAttackCamera::_victim);
        // _riseDistance has no range because Play multiplies it by the up direction: 20 moves the
        // number up, -20 moves it down by as much. The times are bounded at 0 one by one, so
        // changing _riseDuration alone no longer lets the fade end together with the rise.
        RegisterComponent<FloatingDamageNumber>("FloatingDamageNumber")
            .Field("_text", &FloatingDamageNumber::_text)
            .Field("_lookAt", &FloatingDamageNumber::_lookAt)
            .Field("_rotationLock", &FloatingDamageNumber::_rotationLock)
            .Field("_popDuration", &FloatingDamageNumber::_popDuration, FieldRange::AtLeast(0))
            .Field("_riseDuration", &FloatingDamageNumber::_riseDuration, FieldRange::AtLeast(0))
            .Field("_riseDistance", &FloatingDamageNumber::_riseDistance)
            .Field("_fadeDelay", &FloatingDamageNumber::_fadeDelay, FieldRange::AtLeast(0))
            .Field("_fadeDuration", &FloatingDamageNumber::_fadeDuration, FieldRange::AtLeast(0))
            .Field("_destroyDelay", &FloatingDamageNumber::_destroyDelay, FieldRange::AtLeast(0));

        auto text = RegisterComponent<WorldText>("WorldText");
        // The _text registered here is WorldText's own field. The one registered for
        // FloatingDamageNumber above is a reference to a WorldText component.
        text.Field("_color", &WorldText::_color)
            .Field("_gradient", &WorldText::_gradient)
            .Field("_sortOrder", &WorldText::_sortOrder)
            .Field("_text", &WorldText::_text)
            .Field("_font", &WorldText::_font)
            .Field("_fontSize", &WorldText::_fontSize)
            .Field("_lineHeight", &WorldText::_lineHeight);

        // A record and not a component, since it is the element type of the _sources lists of both
        // constraints below.
        engine::RegisterRecord<ConstraintSource>("ConstraintSource")
            .Field("source", &ConstraintSource::source)
            .Field("weight", &ConstraintSource::weight);
        // The active flag can be authored here because this class's SetActive does nothing but
        // store it.
        RegisterComponent<LookAtConstraint>("LookAtConstraint")
            .Field("_sources", &LookAtConstraint::_sources)
            .Field("_constraintActive", &LookAtConstraint::_constraintActive);
        // The active flag is left out on purpose of the class's rule: _rest must hold the world
        // rotation at activation, and writing the flag directly would bypass SetActive. A
        // constraint read from content thus starts inactive until code activates it, as
        // LookAtCamera does.
        RegisterComponent<RotationConstraint>("RotationConstraint")
            .Field("_sources", &RotationConstraint::_sources);
    }
};

// Lets callers register everything through PresentationTypes.h without including the component
// headers.
void RegisterPresentationTypes() { PresentationContent::Register(); }
