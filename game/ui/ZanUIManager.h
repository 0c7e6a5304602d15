#pragma once
// ZanUIManager: the one object through which the level flow opens the win
// and fail screens, and through which the intro screen and the Bootcamp swap
// places. One per scene; registers itself as Instance on its first frame.
//
// It answers the level manager's WinScreenRequested (after a won fight: the
// unlock dialogs of beaten, unlockable enemy kinds first, then the win
// screen) and FailScreenRequested (the fail screen).
#include <memory>

#include "framework/tasks/ICoroutineHandle.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Canvas.h"

class IntroUI;
class WinUI;
class FailUI;
class Bootcamp;
class ZanSummonHands;
class ZanFight;

class ZanUIManager : public engine::Component {
public:
    static ZanUIManager* Instance() { return _instance; }

    void ShowWinScreen(ZanFight* fight, bool show);
    void ShowFailScreen(bool show);
    void ShowIntroScreen(bool show);
    void ShowBootcamp(bool show);

    // Authored settings. When left empty: the screens are found among the
    // children, the canvas on this object, the Bootcamp and the hands in the
    // open scenes.
    engine::Ref<IntroUI> _introScreen;
    engine::Ref<WinUI> _winScreen;
    engine::Ref<FailUI> _failScreen;
    engine::Ref<Bootcamp> _bootcamp;
    engine::Ref<engine::Canvas> _gameCanvas;
    engine::Ref<ZanSummonHands> _hands;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    static inline ZanUIManager* _instance = nullptr;
    engine::ScopedConnection _winRequested, _failRequested;
    std::shared_ptr<Halvorn::Utils::ICoroutineHandle> _unlockRoutine;
};
