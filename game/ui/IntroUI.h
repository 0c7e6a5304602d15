#pragma once
// IntroUI: the screen before each level: the play button, the shop button,
// the coin field and the level about to be played (its number and name, and
// the fight within it). The level flow raises ShowIntroScreen with the callback
// that starts the level; the screen shows and calls it when the player taps
// play (once per showing; it is kept for the next showing). Its monster stage
// (optional) shows the player's current monster: the owned kind with the
// highest level (the first in catalog order among equals), at that level.
#include <functional>
#include <string>

#include "game/flow/GameStateService.h"
#include "game/flow/GameplayService.h"
#include "framework/saved/IReadonlySavedValue.h"
#include "game/ui/GameModeUIView.h"
#include "game/ui/MonsterStage.h"
#include "game/ui/widgets/BounceField.h"
#include "platform/content/ContentRefs.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/di/SceneInjectable.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TweenSequence.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"


class IntroUI : public GameModeUIView, public engine::Injectable<IntroUI> {
public:
    static constexpr float MoneyPunch = 0.1f;

    void Construct(GameStateService& gameStateService, GameplayService& gameplayService);
    // Shows the coins of `money` in the coin field (the amount beside the coin).
    void BindMoney(IReadonlySavedValue<int>& money);

    // "Level 3 · Ember Road" and below it "Fight 1 of 3" of the level the
    // flow has loaded (numbers count from 1; the fight line only when the
    // level has fights); empty without a level flow.
    engine::LocalText LevelText() const;
    // The player's current monster (see above); empty when none is owned.
    static engine::TemplateRef CurrentMonster();
    void RefreshLevelText();

    void OnIntroScreenShown(const std::function<void()>& callback);
    void Show() override;
    void OnClick();
    void OpenStore();

    // Authored settings.
    engine::Ref<engine::SceneObject> text;    // text block, scaled in
    engine::Ref<engine::SceneObject> button;  // the play button (its Button is on it or below)
    engine::Ref<BounceField> moneyField;
    engine::Ref<engine::UIImage> _background;
    float _textScaleOvershoot = 1.8f;
    float _textScaleDuration = 0.25f;
    engine::Ease _textScaleInEase = engine::Ease::OutBack;
    engine::Ref<engine::Button> shopButton;
    engine::Ref<engine::Text> _levelText;  // optional; the level and the fight within it
    engine::Ref<MonsterStage> _monsterStage;  // optional
    std::string _levelKey = "intro.level";                  // {0} level number, {1} its name
    std::string _levelAndFightKey = "intro.levelAndFight";  // and {2} the fight, {3} the level's fights

    std::function<void()> _gameStartCallback;
    GameStateService* gameStateService = nullptr;

protected:
    void OnCreate() override;

private:
    engine::ScopedConnection _introShown, _playClick, _shopClick;
    engine::TweenSequence _intro;
};
