/*
 * Keeps one monster copy and replaces it only when another kind is asked for or the copy is gone;
 * each showing sets its look and replays the pop from zero, on the real-time clock.
 */
#include "game/ui/MonsterStage.h"

#include "game/combat/ZanMonster.h"
#include "game/ui/Bootcamp.h"
#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Tween.h"

using namespace engine;

ZanMonster* MonsterStage::Show(const TemplateRef& kind, bool asPlayer) {
    if (!kind) {
        Clear();
        return nullptr;
    }
    if (!_copy || _kind != kind.Path()) {
        Clear();
        SceneObject& spot = _spot ? *_spot.Get() : Object();
        SceneObject& copy = kind->Instantiate(&spot);
        copy.GetTransform().SetLocalPosition(Vec3::Zero());
        copy.GetTransform().SetLocalRotation(Quat::Identity());
        copy.SetLayerRecursively(Bootcamp::StageLayer);
        auto* monster = copy.GetComponent<ZanMonster>();
        // _copy and _kind are set only after this check, so a failure leaves the stage empty.
        if (!monster) {
            Log::Error("Monster stage: " + kind.Path() + " carries no monster", &Object());
            Destroy(&copy);
            return nullptr;
        }
        _copy = monster;
        _kind = kind.Path();
        // Read before the pop sets the scale to zero; taken on a later Show it could be zero or
        // half grown, and the pop would end there.
        _scale = copy.GetTransform().LocalScale();
    }
    ZanMonster* monster = _copy.Get();
    monster->Object().SetActive(true);
    if (asPlayer)
        monster->SetAsPlayer();
    else
        monster->EnableUpgradedVisuals(false);
    Transform& t = monster->GetTransform();
    _pop.Kill();
    t.SetLocalScale(Vec3::Zero());
    _pop = Tween::Scale(t, _scale, _popSeconds).SetEase(Ease::OutBack).SetUpdate(true).SetTarget(monster->Object());
    return monster;
}

void MonsterStage::Clear() {
    _pop.Kill();
    if (ZanMonster* m = _copy.Get()) Destroy(&m->Object());
    _copy.Reset();
    _kind.clear();
}

void MonsterStage::OnDestroy() { _pop.Kill(); }
