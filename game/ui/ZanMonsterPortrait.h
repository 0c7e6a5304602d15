#pragma once
// ZanMonsterPortrait: the stage on which the post-battle unlock dialog shows
// its monster: one copy at a time under `_monsterPosition`, on the "BootCamp"
// render layer, which only the stage's own camera draws. One per scene;
// hidden (object inactive) until the dialog shows it.
#include "platform/content/ContentRefs.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class ZanMonster;

class ZanMonsterPortrait : public engine::Component {
public:
    static ZanMonsterPortrait* Instance() { return _instance; }
    // Activates or deactivates the stage, when there is one.
    static void Show(bool activate);
    // The copy of `monster` now on the stage (null for an empty template, or
    // without a stage).
    static ZanMonster* SetDisplayed(const engine::TemplateRef& monster);

    ZanMonster* SetMonster(const engine::TemplateRef& monster);

    engine::Ref<engine::SceneObject> _monsterPosition;  // this object when left empty

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    static inline ZanMonsterPortrait* _instance = nullptr;
};
