#pragma once
// ZanFightUI: the fight HUD: both health bars with their delayed trails and
// numbers, the player's special charge, and handlers for the three fight
// controls. Hidden (canvas disabled) except during a fight: FightStarted
// slides the panels in, FightEnded slides them out and disables the canvas.
// Every animation here runs on the game clock, so the HUD stands still while
// the game is paused.
#include <memory>
#include <vector>

#include "game/ui/TweenableText.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TweenSequence.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"

class ZanFight;
class ZanMonster;

class ZanFightUI : public engine::Component {
public:
    // Controls. The fight ignores what its guide holds back (FightGuide::MayAct).
    void NormalAttack();
    void SpecialAttack();
    void Defend(bool defending);

    void ToggleVisibility(bool show);
    void Show();
    void Hide();
    void OnFightStarted(ZanFight& fight);
    void OnFightEnded(ZanFight& fight);
    void OnPlayerHealthChanged(ZanMonster& monster);
    void OnEnemyHealthChanged(ZanMonster& monster);
    void UpdateSpecialCooldown(ZanMonster& monster);

    ZanFight* Fight() const { return _fight.Get(); }
    const TweenableText* PlayerHealth() const { return _playerHealth.get(); }
    const TweenableText* EnemyHealth() const { return _enemyHealth.get(); }

    // Authored settings.
    engine::Ref<engine::Canvas> _canvas;  // the Canvas on this object when empty
    engine::Ref<engine::RectTransform> _bottomUI;
    engine::Ref<engine::RectTransform> _topUI;
    std::vector<engine::Ref<engine::UIImage>> _specialAttackTimer;
    engine::Ease _healthBarEase = engine::Ease::OutExpo;
    float _trailDelay = 0.5f;
    engine::Ref<engine::UIImage> _playerHealthBar, _playerHealthBarTrail;
    engine::Ref<engine::Text> _playerHealthNumber;
    engine::Ref<engine::UIImage> _enemyHealthBar, _enemyHealthBarTrail;
    engine::Ref<engine::Text> _enemyHealthNumber;
    float _panelSeconds = 0.5f;     // each slide of the two panels
    float _bottomHiddenY = -480;    // the lower panel's anchored y while hidden
    float _topHiddenY = 320;        // the upper panel's
    float _barSeconds = 0.3f;       // a bar's (and its trail's) fill animation
    float _playerNumberSeconds = 1.0f;  // the HP number counting to the new value
    float _enemyNumberSeconds = 0.6f;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void AnimateHealth(ZanMonster& monster, engine::UIImage* bar, engine::UIImage* trail, TweenableText* number,
                       float numberSeconds);

    engine::Ref<ZanFight> _fight;
    std::unique_ptr<TweenableText> _playerHealth, _enemyHealth;
    engine::ScopedConnection _fightStarted, _fightEnded;
    engine::ScopedConnection _playerHealthChanged, _enemyHealthChanged;
    engine::TweenSequence _panels;
};
