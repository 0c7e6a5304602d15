/*
 * A won fight leads to Show, which reads the reward, resets the state of the showing and starts
 * the entrances and the coin count. From there the next button goes through the interstitial to
 * Hide and the next fight, and the multiplier button through a rewarded ad to an extra payment.
 * Meanwhile OnFrame keeps the multiplier button in step with whether an ad is ready, until it has
 * been used.
 */
#include "game/ui/WinUI.h"

#include <algorithm>
#include <string>

#include "game/combat/ZanFight.h"
#include "game/flow/ZanGameControls.h"
#include "game/flow/ZanPlayerData.h"
#include "game/ui/GameTexts.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Tween.h"
#include "services/ads/AdManager.h"

using namespace engine;

namespace {
TweenHandle ScaleIn(SceneObject& o, float delay) {
    // Zeroed at once rather than by the tween, so the object stays unseen during `delay`.
    o.GetTransform().SetLocalScale(Vec3::Zero());
    return Tween::Scale(o.GetTransform(), 1.0f, 1.0f).SetEase(Ease::OutBounce).SetDelay(delay);
}
}  // namespace

void WinUI::Construct(GameStateService& gameState, GameplayService& gameplay) {
    gameStateService = &gameState;
    gameplayService = &gameplay;
    GameModeUIView::Construct(gameState, GameState::Win, 0);
}

void WinUI::OnCreate() {
    if (SceneObject* b = button.Get())
        if (Button* next = b->GetComponentInChildren<Button>(true)) _nextClick = next->Clicked().Add([this] { OnClick(); });
    if (Button* m = multiplyButton.Get()) _multiplyClick = m->Clicked().Add([this] { WatchAd(); });
    // Taken before ShowAdReadiness can put the loading key on the label, because this is the key
    // it restores later.
    if (Text* label = _multiplyLabel.Get()) _multiplyKey = label->Key();
}

void WinUI::OnFrame() {
    if (IsShown()) ShowAdReadiness();
}

// The early return matters after RewardedCompleted: with another ad ready, the next frame would
// otherwise make the used button interactable again.
void WinUI::ShowAdReadiness() {
    // Once used (or while its ad runs) the button is left as the ad left it.
    if (multiplied || _ads.RewardedInProgress()) return;
    const bool ready = AdManager::RewardedAvailable();
    if (Button* m = multiplyButton.Get(); m && m->Interactable() != ready) m->SetInteractable(ready);
    if (Text* label = _multiplyLabel.Get()) {
        label->SetKey(ready ? _multiplyKey : _adLoadingKey);
    }
}

void WinUI::Show() {
    GameModeUIView::Show();
    _ads.NewShowing();
    // Cleared before ShowAdReadiness, which would return at once on a value left from the previous
    // showing.
    multiplied = false;
    ShowAdReadiness();
    if (SceneObject* t = text.Get()) ScaleIn(*t, 0);
    if (SceneObject* b = button.Get()) ScaleIn(*b, 1.5f);
    // The level manager paid the coins with the win (see ZanLevelManager).
    money = 0;
    if (ZanFight* f = _fightData.Get()) {
        money = f->CurrentReward().Coins;
        if (MonsterStage* stage = _monsterStage.Get())
            stage->Show(f->Specs() ? f->Specs()->EnemyTemplate : TemplateRef{}, false);
    }
    // The counter starts from the coins before the win was paid.
    const int before = std::max(0, ZanPlayerData::Money() - money);
    // RewardedCompleted reckons from this copy, since it overwrites `money`.
    _paid = money;
    if (CoinFlight* flight = _coinFlight.Get()) flight->Play(_coinFlightDelay);
    // With 120 coins now, 20 of them just won, this counts from 100 to 120, beginning when the
    // first coin lands.
    if (ZanMoneyDisplay* counter = _coinCounter.Get())
        counter->CountUp(before, ZanPlayerData::Money(),
                         _coinFlightDelay + (_coinFlight ? _coinFlight->FirstLanding() : 0.0f));
    if (Text* coins = moneyField.Get()) {
        coins->SetLocal(GameTexts::Coins(money));
        ScaleIn(coins->Object(), 0.5f);
    }
    if (Button* m = multiplyButton.Get()) ScaleIn(m->Object(), 0.65f);
    multiplied = false;
}

void WinUI::OnClick() {
    _ads.MoveOn(*this, "LevelWin", [this] { InterstitialComplete(); });
}

void WinUI::InterstitialComplete() {
    Hide();
    ZanGameControls::NextFight();
}

void WinUI::WatchAd() {
    _ads.OfferRewarded(*this, "WinMultiply", std::to_string(ZanGameControls::LastCompletedLevel()),
                       [this] { RewardedCompleted(); });
}

void WinUI::RewardedCompleted() {
    multiplied = true;
    if (Button* m = multiplyButton.Get()) {
        // An entrance tween from Show that is still running would scale the button up again after
        // the zero below.
        Tween::KillTweens(m->Object());
        m->GetTransform().SetLocalScale(Vec3::Zero());
        m->SetInteractable(false);  // also for scripted taps, which do not look at the scale
    }
    // For 50 paid, 100 more are given and the field shows 150, both payments together. The
    // saturating products stop at the int limit instead of overflowing.
    ZanPlayerData::GiveMoney(engine::SaturatingMul(2, _paid));
    money = engine::SaturatingMul(2, _paid);
    if (Text* coins = moneyField.Get()) {
        coins->SetLocal(GameTexts::Coins(engine::SaturatingMul(3, _paid)));
        Tween::PunchScale(coins->GetTransform(), {0.3f, 0.3f, 0.3f}, 0.6f, 10, 1);
    }
}

void WinUI::SetFight(ZanFight* fight) { _fightData = fight; }

void WinUI::OnFightEnded(ZanFight& fight) {
    if (fight.Success()) Show();
}
