/*
 * Offers two ways on from a lost fight, both run by the shared _ads flow. Retry goes through
 * MoveOn to InterstitialComplete and replays the level; the ad button goes through OfferRewarded
 * to RewardedSuccess and replays only the fight. Show resets that flow for each showing.
 */
#include "game/ui/FailUI.h"

#include <string>

#include "game/flow/ZanGameControls.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Tween.h"

using namespace engine;

void FailUI::Construct(GameStateService& gameState, GameplayService& gameplay) {
    gameStateService = &gameState;
    gameplayService = &gameplay;
    GameModeUIView::Construct(gameState, GameState::Fail, 0);
}

void FailUI::OnCreate() {
    if (SceneObject* b = button.Get())
        if (Button* retry = b->GetComponentInChildren<Button>(true))
            _retryClick = retry->Clicked().Add([this] { OnClick(); });
    if (Button* ad = adButton.Get()) _adClick = ad->Clicked().Add([this] { WatchAd(); });
}

void FailUI::Show() {
    GameModeUIView::Show();
    _ads.NewShowing();
    if (SceneObject* t = text.Get()) {
        t->GetTransform().SetLocalScale(Vec3::Zero());
        Tween::Scale(t->GetTransform(), 1.0f, 1.0f).SetEase(Ease::OutBack);
    }
    if (SceneObject* b = button.Get()) {
        b->GetTransform().SetLocalScale(Vec3::Zero());
        // With the delay, the text is full size after 1 s and the button only after 2.5 s.
        Tween::Scale(b->GetTransform(), 1.0f, 1.0f).SetEase(Ease::OutBack).SetDelay(1.5f);
    }
}

void FailUI::OnClick() {
    _ads.MoveOn(*this, "LevelFail", [this] { InterstitialComplete(); });
}

void FailUI::InterstitialComplete() {
    Hide();
    ZanGameControls::ReplayLevel();
}

void FailUI::WatchAd() {
    // With 4 as the last completed level this passes "5"; the saturating add keeps the largest int
    // from overflowing.
    _ads.OfferRewarded(*this, "RetryFailedFight",
                       std::to_string(engine::SaturatingAdd(ZanGameControls::LastCompletedLevel(), 1)),
                       [this] { RewardedSuccess(); });
}

void FailUI::RewardedSuccess() {
    // This path skips MoveOn, so it marks the showing as used itself.
    _ads.MarkMovingOn();
    Hide();
    ZanGameControls::ReplayFight();
}
