#include "game/ui/BootcampMonsterCard.h"

#include <string>

#include "game/combat/IMonsterEffects.h"
#include "game/combat/ZanMonster.h"
#include "game/flow/ZanPlayerData.h"
#include "game/summoning/MonsterPictures.h"
#include "game/ui/Bootcamp.h"
#include "game/ui/UITutorial.h"
#include "platform/content/Template.h"
#include "platform/core/SceneObject.h"

using namespace engine;

namespace {
Signal<BootcampMonsterCard&>& SwitchedSignal() {
    static Signal<BootcampMonsterCard&> s;
    return s;
}
}  // namespace

Event<BootcampMonsterCard&>& BootcampMonsterCard::DisplayMonsterSwitched() { return SwitchedSignal(); }

const ZanMonster* BootcampMonsterCard::Monster() const { return ZanMonster::OfTemplate(_displayMonster); }

void BootcampMonsterCard::OnCreate() {
    if (!_bootcamp) _bootcamp = GetComponentInParent<Bootcamp>();
    if (!_button) _button = GetComponent<Button>();
    if (Button* b = _button.Get()) _click = b->Clicked().Add([this] { Show(); });
}

void BootcampMonsterCard::OnEnable() {
    SetDisplayedMonster(_displayMonster);
    _switched = DisplayMonsterSwitched().Add([this](BootcampMonsterCard& card) { DisplaySwitched(card); });
    _unlockedConnection = ZanPlayerData::MonsterUnlocked().Add([this](const ZanMonster& m) { MonsterUnlocked(m); });
    ListenToInstance();
}

void BootcampMonsterCard::OnDisable() {
    _switched.Disconnect();
    _unlockedConnection.Disconnect();
    _statsChanged.Disconnect();
}

void BootcampMonsterCard::ListenToInstance() {
    _statsChanged.Disconnect();
    if (ZanMonster* m = _monsterInstance.Get())
        _statsChanged = m->StatsChanged().Add([this](ZanMonster&) {
            SetCorrectLabel();
            RefreshVisuals();
        });
}

void BootcampMonsterCard::SetDisplayedMonster(const TemplateRef& monster) {
    if (!(monster == _displayMonster))
        if (ZanMonster* old = _monsterInstance.Get()) {
            Destroy(&old->Object());
            _monsterInstance.Reset();
            _statsChanged.Disconnect();
        }
    _displayMonster = monster;
    const ZanMonster* kind = Monster();
    if (UIImage* image = _monsterImage.Get()) {
        image->SetTexture(kind ? MonsterPictures::Load(kind->CardSprite()) : nullptr);
        image->SetEnabled(image->GetTexture() != nullptr);
    }
    _unlocked = kind ? ZanPlayerData::GetMonsterUnlockStatus(*kind) : MonsterUnlockStatus::None;
    if (ZanMonster* m = _monsterInstance.Get(); m && _unlocked == MonsterUnlockStatus::Unlocked && !m->IsPlayer())
        m->SetAsPlayer();
    if (SceneObject* g = _lockedGraphics.Get()) g->SetActive(_unlocked == MonsterUnlockStatus::Locked);
    if (SceneObject* g = _availableGraphics.Get()) g->SetActive(_unlocked == MonsterUnlockStatus::Available);
    SetCorrectLabel();
}

void BootcampMonsterCard::SetCorrectLabel() {
    const ZanMonster* kind = Monster();
    if (Text* name = _nameLabel.Get()) name->SetText(kind ? kind->Name() : std::string());
    Text* label = _monsterLabel.Get();
    if (!label) return;
    // The status of the saved level code now, so a level-up shows at once.
    const MonsterUnlockStatus status = kind ? ZanPlayerData::GetMonsterUnlockStatus(*kind) : MonsterUnlockStatus::None;
    switch (status) {
        case MonsterUnlockStatus::Locked: label->SetText("LOCKED"); break;
        case MonsterUnlockStatus::Available: label->SetText("AVAILABLE"); break;
        case MonsterUnlockStatus::Unlocked:
            label->SetText("lvl " + std::to_string(ZanPlayerData::GetMonsterLevel(*kind) + 1));
            break;
        default: label->SetText("This is an error message"); break;
    }
}

void BootcampMonsterCard::RefreshVisuals() {
    if (!_monsterInstance) {
        Bootcamp* bootcamp = _bootcamp.Get();
        if (!bootcamp) return;
        _monsterInstance = bootcamp->SpawnMonster(_displayMonster);
        ListenToInstance();
    }
    ZanMonster* m = _monsterInstance.Get();
    if (!m) return;
    m->Object().SetActive(true);
    // Stage monsters take the player's role whatever their status: the level
    // tables are shared, and the enemy table's level belongs to the fight.
    if (!m->IsPlayer())
        m->SetAsPlayer();
    else
        m->SetPlayerVisuals();
    if (IMonsterEffects* fx = m->Effects()) fx->OnSummoned();
}

void BootcampMonsterCard::Show() {
    // The stage monster first: the stat panel that hears the switch shows it.
    RefreshVisuals();
    SwitchedSignal()(*this);
    UITutorial::ProgressIfState(FtueState::WaitForSelect);
}

void BootcampMonsterCard::Deactivate() {
    if (ZanMonster* m = _monsterInstance.Get()) m->Object().SetActive(false);
}

void BootcampMonsterCard::DisplaySwitched(BootcampMonsterCard& card) {
    if (&card != this && _monsterInstance) Deactivate();
}

void BootcampMonsterCard::MonsterUnlocked(const ZanMonster& monster) {
    const ZanMonster* kind = Monster();
    if (kind && kind->Name() == monster.Name()) SetDisplayedMonster(_displayMonster);
}
