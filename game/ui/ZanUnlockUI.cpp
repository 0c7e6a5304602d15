/*
 * Offers queued monster kinds one at a time in a single dialog and records the player's answer.
 * AddMonsterToQueue fills the queue; the routine from CheckUnlockQueue calls ShowNextMonster,
 * which passes the next kind not yet owned to SetMonster and opens the dialog. Unlock and Skip
 * both close it through Show(false), and the cleared _displayed flag lets the routine go on. The
 * queue belongs to the engine and not to a dialog, so it can be filled before a dialog exists.
 */
#include "game/ui/ZanUnlockUI.h"

#include <memory>

#include "game/combat/ZanMonster.h"
#include "game/flow/MonsterCatalog.h"
#include "game/flow/ZanGameControls.h"
#include "game/flow/ZanPlayerData.h"
#include "game/ui/ZanMonsterPortrait.h"
#include "platform/content/Template.h"
#include "platform/core/EngineScoped.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "services/ads/AdManager.h"

using namespace engine;

namespace {

// The player catalog's template of the kind called `name`.
TemplateRef CatalogTemplate(const std::string& name) {
    // Searches the catalog in order and returns the first match, passing over entries without a
    // monster. The result is empty when there is no catalog or no match.
    const MonsterCatalog* catalog = ZanGameControls::MonsterCatalog();
    if (!catalog) return {};
    for (std::size_t i = 0; i < catalog->monsters.size(); ++i)
        if (const ZanMonster* m = catalog->MonsterAt(i); m && m->Name() == name) return catalog->monsters[i];
    return {};
}

}  // namespace

std::deque<ZanUnlockUI::Queued>& ZanUnlockUI::Pending() {
    struct Store {
        std::deque<Queued> queue;
    };
    return EngineScoped<Store>::Get().queue;
}

void ZanUnlockUI::AddMonsterToQueue(const ZanMonster& monster) {
    // Duplicates are not filtered: a kind queued twice is dropped at its second turn if it is
    // owned by then, and offered again if it was skipped.
    Pending().push_back({Ref<const ZanMonster>(&monster), monster.Name()});
    ZanPlayerData::MakeMonsterUnlockable(monster);
}

std::vector<std::string> ZanUnlockUI::Queue() {
    std::vector<std::string> names;
    for (const Queued& q : Pending()) names.push_back(q.name);
    return names;
}

void ZanUnlockUI::DebugUnlockAll() {
    const MonsterCatalog* catalog = ZanGameControls::MonsterCatalog();
    if (!catalog) return;
    for (std::size_t i = 0; i < catalog->monsters.size(); ++i)
        if (const ZanMonster* m = catalog->MonsterAt(i)) AddMonsterToQueue(*m);
}

Halvorn::Utils::CoroutineBuilder ZanUnlockUI::CheckUnlockQueue(Component& host) {
    // One pass of the routine: the dialog shown, or the queue done (true).
    auto step = [] {
        // Runs at most twice: ShowNextMonster either opens the dialog or leaves the queue empty,
        // and the next round then reports the end. The dialog is looked up anew each time, so the
        // routine ends when the dialog is destroyed.
        for (;;) {
            ZanUnlockUI* dialog = _instance;
            if (dialog && dialog->_displayed) return false;  // until it is closed
            if (!dialog || Pending().empty()) return true;
            dialog->ShowNextMonster();
            if (dialog->_displayed) return false;
            // Every queued head was owned already and is dropped: look again.
        }
    };
    step();  // the first dialog opens in the frame of the request
    return Halvorn::Utils::CoroutineBuilder::Infinite(host).AddCompleteConditions([step](float) { return step(); });
}

void ZanUnlockUI::OnCreate() {
    if (!_canvas) _canvas = GetComponent<Canvas>();
    if (Button* b = _adUnlockButton.Get()) _adClick = b->Clicked().Add([this] { UnlockWithAd(); });
    if (Button* b = _unlockButton.Get()) _unlockClick = b->Clicked().Add([this] { Unlock(); });
    if (Button* b = _skipButton.Get()) _skipClick = b->Clicked().Add([this] { Skip(); });
}

void ZanUnlockUI::OnFirstFrame() {
    _instance = this;
    Show(false);
}

void ZanUnlockUI::OnDestroy() {
    // Clears the pointer only if it is still this dialog, so one that registered later stays
    // reachable.
    if (_instance == this) _instance = nullptr;
}

void ZanUnlockUI::Show(bool show) {
    ZanMonsterPortrait::Show(show);
    // This flag, not the canvas, tells the routine and the button handlers whether an offer is
    // open, so the logic also works without a canvas.
    _displayed = show;
    if (Canvas* c = _canvas.Get()) c->SetEnabled(show);
}

void ZanUnlockUI::ShowNextMonster() {
    auto& queue = Pending();
    // A level of 0 or more means owned; an available kind has -1 and is offered.
    while (!queue.empty() && ZanPlayerData::GetMonsterLevel(queue.front().name) >= 0) {
        Log::Info("Unlock dialog: " + queue.front().name + " is owned already; not offered", &Object());
        queue.pop_front();
    }
    if (queue.empty()) {
        Show(false);
        return;
    }
    // Copied, because pop_front destroys the entry that front refers to.
    Queued next = queue.front();
    queue.pop_front();
    SetMonster(next);
    Show(true);
}

void ZanUnlockUI::SetMonster(const Queued& entry) {
    _offeredName = entry.name;
    const TemplateRef kind = CatalogTemplate(entry.name);
    if (!kind) Log::Warning("Unlock dialog: " + entry.name + " is not in the player catalog", &Object());
    _displayedMonster = ZanMonsterPortrait::SetDisplayed(kind);
    // The monster to grant is the stage copy, else the queued monster if it still exists, else the
    // catalog's template. If all are missing, _offered is null and Unlock works from the name.
    if (ZanMonster* copy = _displayedMonster.Get())
        _offered = copy;
    else if (const ZanMonster* queued = entry.monster.Get())
        _offered = queued;
    else
        _offered = kind ? ZanMonster::OfTemplate(kind) : nullptr;
    if (Text* t = _nameLabel.Get()) t->SetLocal(ZanMonster::ShownNameOf(entry.name));
    // Availability is read once per offer; the button does not follow later changes while the
    // dialog is open.
    if (Button* b = _adUnlockButton.Get()) b->SetInteractable(AdManager::RewardedAvailable());
    _adInProgress = false;
}

void ZanUnlockUI::UnlockWithAd() {
    if (!_displayed || _adInProgress) return;
    _adInProgress = true;
    Ref<ZanUnlockUI> self(this);
    AdManager::ShowRewarded(
        "UnlockMonsterAfterBattle", _offeredName,
        [self] {
            if (self) self->Unlock();
        },
        [self] {
            // The second callback counts as a skip: the dialog closes and the kind stays
            // available.
            if (self) self->Skip();
        });
}

void ZanUnlockUI::Unlock() {
    // A call after the dialog has closed does nothing, so one offer is not granted twice.
    if (!_displayed) return;
    Log::Info("Unlock dialog: " + _offeredName + " unlocked", &Object());
    if (const ZanMonster* m = _offered.Get())
        ZanPlayerData::GrantMonster(*m, 0);
    else
        ZanPlayerData::SetMonsterLevel(_offeredName, 0);
    Show(false);
}

// Writes nothing to the player data, since the kind was already made available when it was queued.
void ZanUnlockUI::Skip() {
    if (!_displayed) return;
    Log::Info("Unlock dialog: " + _offeredName + " skipped, still available", &Object());
    Show(false);
}
