#pragma once
// FailUI: the fail screen: retry the level from its first fight (behind an
// interstitial), or watch a rewarded advertisement to replay the lost fight
// at once. Either way moves on once per showing (ScreenAdFlow).
#include "game/flow/GameStateService.h"
#include "game/flow/GameplayService.h"
#include "game/ui/GameModeUIView.h"
#include "game/ui/ScreenAdFlow.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/di/SceneInjectable.h"
#include "platform/ui/Button.h"


class FailUI : public GameModeUIView, public engine::Injectable<FailUI> {
public:
    void Construct(GameStateService& gameStateService, GameplayService& gameplayService);

    void Show() override;
    void OnClick();
    void InterstitialComplete();
    void WatchAd();
    void RewardedSuccess();

    // Authored settings.
    engine::Ref<engine::SceneObject> text;    // text block, scaled in
    engine::Ref<engine::SceneObject> button;  // the retry button (its Button is on it or below)
    engine::Ref<engine::Button> adButton;     // retry the fight after a rewarded ad

    GameStateService* gameStateService = nullptr;
    GameplayService* gameplayService = nullptr;
    bool RewardedInProgress() const { return _ads.RewardedInProgress(); }

protected:
    void OnCreate() override;

private:
    engine::ScopedConnection _retryClick, _adClick;
    ScreenAdFlow _ads;  // moving on (once per showing) and the retry ad
};
