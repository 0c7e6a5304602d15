#pragma once
// BootcampMonsterCard: one card of the roster, for one monster kind (an
// authored monster template). It shows the kind's picture, name and status
// ("LOCKED", "AVAILABLE" or "lvl N"); tapping it puts the kind's monster on
// the roster's stage (made on the first selection, kept afterwards; it pops
// in each time) and opens the stat panel on it. The other cards take their monsters off the stage.
//
// The card follows the player data: a grant refreshes it (MonsterUnlocked),
// and a level-up of its monster refreshes its label (StatsChanged).
#include "game/flow/MonsterUnlockStatus.h"
#include "platform/content/ContentRefs.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"

class Bootcamp;
class ZanMonster;

class BootcampMonsterCard : public engine::Component {
public:
    static engine::Event<BootcampMonsterCard&>& DisplayMonsterSwitched();

    // The kind's template, and its monster as authored (never in a scene).
    const engine::TemplateRef& MonsterTemplate() const { return _displayMonster; }
    const ZanMonster* Monster() const;
    // The card's monster on the stage; null before the first selection.
    ZanMonster* Instance() const { return _monsterInstance.Get(); }
    MonsterUnlockStatus Status() const { return _unlocked; }

    void SetDisplayedMonster(const engine::TemplateRef& monster);
    void SetCorrectLabel();
    void RefreshVisuals();
    // The card's button.
    void Show();
    void Hide() { Deactivate(); }
    void Deactivate();

    // Authored settings.
    engine::TemplateRef _displayMonster;
    engine::Ref<Bootcamp> _bootcamp;  // the first one above the card when left empty
    engine::Ref<engine::UIImage> _monsterImage;
    engine::Ref<engine::Text> _nameLabel;
    engine::Ref<engine::Text> _monsterLabel;
    engine::Ref<engine::SceneObject> _lockedGraphics;     // optional
    engine::Ref<engine::SceneObject> _availableGraphics;  // optional
    engine::Ref<engine::SceneObject> _selectedGraphics;   // optional: shown while its monster is on the stage
    engine::Ref<engine::Button> _button;                  // the one on this object when left empty

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void DisplaySwitched(BootcampMonsterCard& card);
    void MonsterUnlocked(const ZanMonster& monster);
    void ListenToInstance();
    void ShowSelected(bool selected);

    engine::Ref<ZanMonster> _monsterInstance;
    engine::Vec3 _instanceScale{1, 1, 1};  // as spawned
    MonsterUnlockStatus _unlocked = MonsterUnlockStatus::None;
    engine::ScopedConnection _click, _switched, _unlockedConnection, _statsChanged;
};
