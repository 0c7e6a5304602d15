#pragma once
// MonsterStage: a small stage of its own that shows one monster kind to a
// camera of its own (drawn into a UI image by StageView): the intro's
// current monster, the win screen's beaten one. The copy stands at `_spot`
// on the stage layer (Bootcamp::StageLayer, as the roster's and the unlock
// dialog's stages: every stage stands far from the others, so no camera
// sees another's) and pops in each time it is shown.
//
// The copy is the stage's own: it takes no part in a fight (it has no AI and
// is never set up as a fighter) and goes with the stage.
#include <string>

#include "platform/content/ContentRefs.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/tween/TweenHandle.h"

class ZanMonster;

class MonsterStage : public engine::Component {
public:
    // Shows a copy of `kind` (the copy already there when it is of this kind).
    // `asPlayer`: with the player's saved level and its look; else as a
    // kind at its first level. Null (the stage empty) when `kind` is empty
    // or carries no monster.
    ZanMonster* Show(const engine::TemplateRef& kind, bool asPlayer);
    void Clear();
    ZanMonster* Shown() const { return _copy.Get(); }
    const std::string& ShownKind() const { return _kind; }

    // Authored settings.
    engine::Ref<engine::SceneObject> _spot;  // this object when left empty
    float _popSeconds = 0.35f;               // real time

protected:
    void OnDestroy() override;

private:
    engine::Ref<ZanMonster> _copy;
    std::string _kind;  // the template path of the copy
    engine::Vec3 _scale = engine::Vec3::One();  // the copy's authored scale
    engine::TweenHandle _pop;
};
