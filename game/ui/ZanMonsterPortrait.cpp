/*
 * Keeps a monster copy on a stage that callers reach through static methods, which act on the
 * instance registered in its first frame and do nothing or return null without one.
 */
#include "game/ui/ZanMonsterPortrait.h"

#include <vector>

#include "game/combat/ZanMonster.h"
#include "game/ui/Bootcamp.h"
#include "platform/content/Template.h"
#include "platform/core/SceneObject.h"

using namespace engine;

void ZanMonsterPortrait::OnFirstFrame() {
    _instance = this;
    Show(false);
}

void ZanMonsterPortrait::OnDestroy() {
    // A stage that registered later keeps its place when an older one goes.
    if (_instance == this) _instance = nullptr;
}

void ZanMonsterPortrait::Show(bool activate) {
    if (_instance) _instance->Object().SetActive(activate);
}

ZanMonster* ZanMonsterPortrait::SetDisplayed(const TemplateRef& monster) {
    return _instance ? _instance->SetMonster(monster) : nullptr;
}

ZanMonster* ZanMonsterPortrait::SetMonster(const TemplateRef& monster) {
    SceneObject& position = _monsterPosition ? *_monsterPosition.Get() : Object();
    // Gathered first and destroyed afterwards, so the loop does not depend on what Destroy does to
    // the child list.
    std::vector<SceneObject*> old;
    for (const auto& child : position.Children())
        if (!child->IsDestroyed()) old.push_back(child.get());
    for (SceneObject* o : old) Destroy(o);
    // An empty template thus leaves the stage cleared.
    if (!monster) return nullptr;
    SceneObject& copy = monster->Instantiate(&position);
    copy.GetTransform().SetLocalPosition(Vec3::Zero());
    copy.GetTransform().SetLocalRotation(Quat::Identity());
    copy.SetActive(true);
    copy.SetLayerRecursively(Bootcamp::StageLayer);
    auto* shown = copy.GetComponent<ZanMonster>();
    // Offered kinds join at level 0: shown without the parts of higher levels.
    if (shown) shown->EnableUpgradedVisuals(false);
    return shown;
}
