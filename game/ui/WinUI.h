#pragma once
// WinUI: the win screen: the coins of the won fight (paid with the win
// itself, before the screen shows), a rewarded advertisement that pays twice
// as much again, and the
// button to the next fight (behind an interstitial). Once the next button
// was used the multiplier is no longer offered on this showing (ScreenAdFlow).
//
// Its monster stage (optional) shows the beaten kind; the coins fly from the
// earned amount into the screen's coin counter (CoinFlight), which counts up
// as they land.
//
// While no rewarded advertisement is ready the multiplier button stays on
// screen, not interactable, with its label saying the ad is loading; it
// becomes usable (and its authored label returns) as soon as one is ready.
#include <string>

#include "game/flow/GameStateService.h"
#include "game/flow/GameplayService.h"
#include "game/ui/CoinFlight.h"
#include "game/ui/GameModeUIView.h"
#include "game/ui/MonsterStage.h"
#include "game/ui/ZanMoneyDisplay.h"
#include "game/ui/ScreenAdFlow.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/di/SceneInjectable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class ZanFight;

class WinUI : public GameModeUIView, public engine::Injectable<WinUI> {
public:
    void Construct(GameStateService& gameStateService, GameplayService& gameplayService);

    void Show() override;
    void OnClick();
    void InterstitialComplete();
    void WatchAd();
    void RewardedCompleted();
    void SetFight(ZanFight* fight);
    void OnFightEnded(ZanFight& fight);

    // Authored settings.
    engine::Ref<engine::SceneObject> text;    // text block, scaled in
    engine::Ref<engine::SceneObject> button;  // the next button (its Button is on it or below)
    engine::Ref<engine::Text> moneyField;     // the coins (beside its coin icon)
    engine::Ref<engine::Button> multiplyButton;
    engine::Ref<engine::Text> _multiplyLabel;  // optional; the label inside the multiplier button
    std::string _adLoadingKey = "win.multiplyLoading";  // the label while no ad is ready
    engine::Ref<MonsterStage> _monsterStage;   // optional
    engine::Ref<CoinFlight> _coinFlight;       // optional
    engine::Ref<ZanMoneyDisplay> _coinCounter;  // optional; counts as the coins land
    float _coinFlightDelay = 0.8f;              // real seconds after the screen shows

    GameStateService* gameStateService = nullptr;
    GameplayService* gameplayService = nullptr;
    bool multiplied = false;
    int money = 0;
    engine::Ref<ZanFight> _fightData;
    bool RewardedInProgress() const { return _ads.RewardedInProgress(); }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void ShowAdReadiness();

    engine::ScopedConnection _nextClick, _multiplyClick;
    ScreenAdFlow _ads;         // moving on (once per showing) and the multiplier ad
    int _paid = 0;             // M: the coins paid when the screen showed
    std::string _multiplyKey;  // the authored label's key, taken on creation
};
