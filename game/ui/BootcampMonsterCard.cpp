/*
 * Keeps a roster card in step with the player data and with the other cards. A tap runs Show,
 * which brings the card's monster onto the stage and then raises one static signal shared by the
 * cards; the enabled cards hear it, and those other than the sender clear their monster and
 * selection mark. A monster is spawned when first needed and then switched off and on, until the
 * card is given another template. Unlocks and stat changes arrive through connections held from
 * OnEnable to OnDisable.
 */
#include "game/ui/BootcampMonsterCard.h"

#include <string>

#include "game/combat/IMonsterEffects.h"
#include "game/combat/ZanMonster.h"
#include "game/flow/ZanPlayerData.h"
#include "game/summoning/MonsterPictures.h"
#include "game/ui/Bootcamp.h"
#include "game/ui/GameTexts.h"
#include "game/ui/UITutorial.h"
#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/locale/Localization.h"
#include "platform/tween/Tween.h"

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
    // Passing the card's own template keeps its monster but reads the status again, which catches
    // an unlock missed while the card was disabled.
    SetDisplayedMonster(_displayMonster);
    _switched = DisplayMonsterSwitched().Add([this](BootcampMonsterCard& card) { DisplaySwitched(card); });
    _unlockedConnection = ZanPlayerData::MonsterUnlocked().Add([this](const ZanMonster& m) { MonsterUnlocked(m); });
    ListenToInstance();
    // ActiveSelf is the monster's own flag. Closing the roster switches off the root and not this
    // flag, so the selection mark returns on the next visit.
    ShowSelected(_monsterInstance && _monsterInstance->Object().ActiveSelf());
}

void BootcampMonsterCard::ShowSelected(bool selected) {
    if (SceneObject* g = _selectedGraphics.Get()) g->SetActive(selected);
}

void BootcampMonsterCard::OnDisable() {
    _switched.Disconnect();
    _unlockedConnection.Disconnect();
    _statsChanged.Disconnect();
}

// Needed after each spawn and each enabling, since OnDisable drops the connection but keeps the
// monster. Without a monster the card is left unconnected.
void BootcampMonsterCard::ListenToInstance() {
    _statsChanged.Disconnect();
    if (ZanMonster* m = _monsterInstance.Get())
        _statsChanged = m->StatsChanged().Add([this](ZanMonster&) {
            SetCorrectLabel();
            RefreshVisuals();
        });
}

void BootcampMonsterCard::SetDisplayedMonster(const TemplateRef& monster) {
    // Another template retires the spawned monster, and the emptied reference makes RefreshVisuals
    // spawn the new kind. The same template, as OnEnable and MonsterUnlocked pass it, keeps the
    // monster.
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
    // Without a kind the status is None, which switches both overlays off and makes the label read
    // card.error.
    _unlocked = kind ? ZanPlayerData::GetMonsterUnlockStatus(*kind) : MonsterUnlockStatus::None;
    if (ZanMonster* m = _monsterInstance.Get(); m && _unlocked == MonsterUnlockStatus::Unlocked && !m->IsPlayer())
        m->SetAsPlayer();
    if (SceneObject* g = _lockedGraphics.Get()) g->SetActive(_unlocked == MonsterUnlockStatus::Locked);
    if (SceneObject* g = _availableGraphics.Get()) g->SetActive(_unlocked == MonsterUnlockStatus::Available);
    SetCorrectLabel();
}

void BootcampMonsterCard::SetCorrectLabel() {
    const ZanMonster* kind = Monster();
    if (Text* name = _nameLabel.Get()) {
        if (kind) name->SetLocal(kind->ShownName());
        else name->SetText({});
    }
    Text* label = _monsterLabel.Get();
    if (!label) return;
    // The status of the saved level code now, so a level-up shows at once.
    const MonsterUnlockStatus status = kind ? ZanPlayerData::GetMonsterUnlockStatus(*kind) : MonsterUnlockStatus::None;
    LocalText text;
    switch (status) {
        case MonsterUnlockStatus::Locked: text = LocalText("card.locked"); break;
        case MonsterUnlockStatus::Available: text = LocalText("card.available"); break;
        case MonsterUnlockStatus::Unlocked:
            // The shown level is one above the saved one: a saved 0 reads as level 1, a saved 4 as
            // level 5.
            text = GameTexts::WithNumber("stats.level", ZanPlayerData::GetMonsterLevel(*kind) + 1);
            break;
        default: text = LocalText("card.error"); break;
    }
    // A changed label is logged (in the fallback language, so the log reads
    // the same in any): testers follow the roster in the log.
    if (!(label->Local() == text) && kind && Object().ActiveInHierarchy())
        Log::Info("Bootcamp card " + kind->Name() + ": " + Localization::InFallback(text), &Object());
    // Comes last because the move may empty text, which the comparison and the log line above
    // still read.
    label->SetLocal(std::move(text));
}

void BootcampMonsterCard::RefreshVisuals() {
    if (!_monsterInstance) {
        Bootcamp* bootcamp = _bootcamp.Get();
        if (!bootcamp) return;
        _monsterInstance = bootcamp->SpawnMonster(_displayMonster);
        // Taken straight after the spawn, before OnShown can animate the scale; Deactivate puts
        // this value back.
        if (ZanMonster* m = _monsterInstance.Get()) _instanceScale = m->GetTransform().LocalScale();
        ListenToInstance();
    }
    ZanMonster* m = _monsterInstance.Get();
    // SpawnMonster gives null when the template carries no monster. The reference then stays
    // empty, and the next call tries to spawn again.
    if (!m) return;
    m->Object().SetActive(true);
    // Stage monsters take the player's role whatever their status: the level
    // tables are shared, and the enemy table's level belongs to the fight.
    if (!m->IsPlayer())
        m->SetAsPlayer();
    else
        m->SetPlayerVisuals();
    if (IMonsterEffects* fx = m->Effects()) fx->OnShown();
}

void BootcampMonsterCard::Show() {
    // The stage monster first: the stat panel that hears the switch shows it.
    RefreshVisuals();
    ShowSelected(true);
    SwitchedSignal()(*this);
    UITutorial::ProgressIfState(FtueState::WaitForSelect);
}

void BootcampMonsterCard::Deactivate() {
    if (ZanMonster* m = _monsterInstance.Get()) {
        // An appearance still under way would bring the monster back onto
        // the stage, or leave it shrunk or moved for the next one.
        Tween::KillTweens(m->Object());
        m->GetTransform().SetLocalPosition(Vec3::Zero());
        m->GetTransform().SetLocalScale(_instanceScale);
        m->Object().SetActive(false);
    }
    ShowSelected(false);
}

// The sender hears its own signal too and is told apart by address, so a second card of the same
// kind would still give way. The second test clears the mark on cards that have no monster, for
// which Deactivate is not run.
void BootcampMonsterCard::DisplaySwitched(BootcampMonsterCard& card) {
    if (&card != this && _monsterInstance) Deactivate();
    if (&card != this) ShowSelected(false);
}

void BootcampMonsterCard::MonsterUnlocked(const ZanMonster& monster) {
    const ZanMonster* kind = Monster();
    // Compared by name, so the reported monster need not be the same object as the card's authored
    // one.
    if (kind && kind->Name() == monster.Name()) SetDisplayedMonster(_displayMonster);
}
