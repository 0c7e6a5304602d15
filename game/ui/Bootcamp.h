#pragma once
// Bootcamp: the monster roster screen, opened from the intro screen's shop
// button. Its cards (BootcampMonsterCard) show every kind the player can own;
// a selected card's monster stands at `_monsterSpot`, on the stage that the
// roster's own camera draws (the "BootCamp" layer), and the stat panel
// (ZanMonsterStatDisplay) offers its upgrade.
//
// Opening and closing go through ZanUIManager::ShowBootcamp, which also swaps
// the intro screen and the game canvas; closing deactivates the root, so the
// card monsters disappear with it and are kept for the next visit.
#include <string>

#include "platform/content/ContentRefs.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

class ZanMonster;

class Bootcamp : public engine::Component {
public:
    static constexpr const char* StageLayer = "BootCamp";

    void ShowBootcamp() { Object().SetActive(true); }
    void Close() { Object().SetActive(false); }
    bool IsOpen() const { return Object().ActiveSelf(); }

    // The close control: back to the intro screen.
    void CloseBootcamp();
    // A copy of `monster` placed at the monster spot (on the stage layer);
    // null when the template carries no monster.
    ZanMonster* SpawnMonster(const engine::TemplateRef& monster);

    // Authored settings.
    engine::Ref<engine::SceneObject> _monsterSpot;  // this object when left empty
    engine::Ref<engine::Button> _closeButton;

protected:
    void OnCreate() override;

private:
    engine::ScopedConnection _closeClick;
};
