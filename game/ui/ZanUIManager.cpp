/*
 * Switches between the intro, win and fail screens and the roster, driven by two level manager
 * events and by direct calls. A win takes the longest path: the beaten enemy may join the unlock
 * queue, a routine shows the waiting dialogs, and its completion opens the win screen. Calls
 * without a fight skip the queue and set the win screen directly.
 */
#include "game/ui/ZanUIManager.h"

#include "game/combat/ZanFight.h"
#include "game/combat/ZanMonster.h"
#include "game/flow/ZanLevelManager.h"
#include "game/summoning/ZanSummonHands.h"
#include "game/ui/Bootcamp.h"
#include "game/ui/FailUI.h"
#include "game/ui/IntroUI.h"
#include "game/ui/UITutorial.h"
#include "game/ui/WinUI.h"
#include "game/ui/ZanUnlockUI.h"
#include "platform/core/Find.h"
#include "platform/core/SceneObject.h"

using namespace engine;

void ZanUIManager::OnCreate() {
    if (!_introScreen) _introScreen = GetComponentInChildren<IntroUI>(true);
    if (!_winScreen) _winScreen = GetComponentInChildren<WinUI>(true);
    if (!_failScreen) _failScreen = GetComponentInChildren<FailUI>(true);
    if (!_gameCanvas) _gameCanvas = GetComponent<Canvas>();
    // The roster and the hands live on canvases of their own, outside the
    // manager's document: found in the scene when not set.
    if (!_bootcamp) _bootcamp = FindComponent<Bootcamp>(true);
    if (!_hands) _hands = FindComponent<ZanSummonHands>(true);
    _winRequested = ZanLevelManager::WinScreenRequested().Add([this](ZanFight& f) { ShowWinScreen(&f, true); });
    _failRequested = ZanLevelManager::FailScreenRequested().Add([this] { ShowFailScreen(true); });
}

void ZanUIManager::OnFirstFrame() {
    _instance = this;
    // A second search, for objects that were not in the scene yet when OnCreate ran.
    if (!_bootcamp) _bootcamp = FindComponent<Bootcamp>(true);
    if (!_hands) _hands = FindComponent<ZanSummonHands>(true);
    if (Bootcamp* b = _bootcamp.Get()) b->Close();
    ShowWinScreen(nullptr, false);
    if (FailUI* f = _failScreen.Get()) f->Display(false);
}

void ZanUIManager::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

void ZanUIManager::ShowWinScreen(ZanFight* fight, bool show) {
    WinUI* win = _winScreen.Get();
    if (win) win->_fightData = fight;
    if (!fight) {
        if (win) win->Display(show);
        return;
    }
    // Queued before CheckUnlockQueue below, which opens the first dialog at once and would
    // otherwise find this kind missing.
    if (ZanMonster* enemy = fight->Fighters().second; enemy && enemy->IsUnlockable())
        ZanUnlockUI::AddMonsterToQueue(*enemy);
    // Two routines at once would each open the win screen. The queue itself is kept, so the new
    // routine carries on with it.
    if (_unlockRoutine) _unlockRoutine->Stop();
    // The dialogs may stay open for a while, so the screen is looked up again at the end.
    Ref<WinUI> screen(win);
    _unlockRoutine = ZanUnlockUI::CheckUnlockQueue(*this)
                         .AddOnComplete([screen, show](float) {
                             if (WinUI* w = screen.Get()) w->Display(show);
                         })
                         .Run();
}

void ZanUIManager::ShowFailScreen(bool show) {
    if (FailUI* f = _failScreen.Get()) f->Display(show);
}

void ZanUIManager::ShowIntroScreen(bool show) {
    if (IntroUI* i = _introScreen.Get()) i->Display(show);
}

void ZanUIManager::ShowBootcamp(bool show) {
    if (show) {
        UITutorial::ProgressIfState(FtueState::WaitForEnterShop);
        if (Bootcamp* b = _bootcamp.Get()) b->ShowBootcamp();
        if (ZanSummonHands* h = _hands.Get()) h->HideHands();
    } else if (Bootcamp* b = _bootcamp.Get()) {
        b->Close();
    }
    if (Canvas* c = _gameCanvas.Get()) c->SetEnabled(!show);
    ShowIntroScreen(!show);
}
