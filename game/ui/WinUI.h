#pragma once
// WinUI: the win screen: the coins of the won fight (paid when the screen
// shows), a rewarded advertisement that pays twice as much again, and the
// button to the next fight (behind an interstitial).
#include "game/composition/GameStateService.h"
#include "game/composition/GameplayService.h"
#include "game/composition/SceneInjectable.h"
#include "game/ui/GameModeUIView.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class ZanFight;

class WinUI : public GameModeUIView, public Injectable<WinUI> {
public:
    void Construct(GameStateService& gameStateService, GameplayService& gameplayService);

    void Show() override;
    void OnClick();
    void InterstitialComplete();
    void WatchAd();
    void RewardedCompleted();
    void RewardedFailed();
    void SetFight(ZanFight* fight);
    void OnFightEnded(ZanFight& fight);

    // Authored settings.
    engine::Ref<engine::SceneObject> text;    // text block, scaled in
    engine::Ref<engine::SceneObject> button;  // the next button (its Button is on it or below)
    engine::Ref<engine::Text> moneyField;     // "$" + coins
    engine::Ref<engine::Button> multiplyButton;

    GameStateService* gameStateService = nullptr;
    GameplayService* gameplayService = nullptr;
    bool multiplied = false;
    int money = 0;
    engine::Ref<ZanFight> _fightData;
    bool rewardedInProgress = false;

protected:
    void OnCreate() override;

private:
    engine::ScopedConnection _nextClick, _multiplyClick;
    bool _continuing = false;  // the next button was used on this showing
    int _paid = 0;             // M: the coins paid when the screen showed
};
