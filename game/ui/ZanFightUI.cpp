/*
 * Fight events drive this HUD: the start connects the health events of the fighters and slides the
 * panels in, the end disconnects them and slides the panels out. A health event goes through
 * AnimateHealth, which starts tweens on the bar, its trail and its number, while the special
 * charge is polled each frame as long as the fight is active. The three controls only forward to
 * the current fight and do nothing without one.
 */
#include "game/ui/ZanFightUI.h"

#include <algorithm>

#include "game/combat/ZanFight.h"
#include "game/combat/ZanMonster.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Tween.h"

using namespace engine;

namespace {

// Animates a rect's anchored y through a getter/setter tween bound to the rect.
TweenHandle AnchoredY(RectTransform& rect, float to, float seconds) {
    RectTransform* r = &rect;
    return Tween::To<float>([r] { return r->AnchoredPosition().y; },
                            [r](float y) { r->SetAnchoredPosition({r->AnchoredPosition().x, y}); }, to, seconds)
        .SetTarget(rect);
}

// The same pattern for a fill amount. The lambdas hold a raw pointer, so the tween is tied to the
// image through SetTarget.
TweenHandle Fill(UIImage& image, float to, float seconds) {
    UIImage* i = &image;
    return Tween::To<float>([i] { return i->FillAmount(); }, [i](float v) { i->SetFillAmount(v); }, to, seconds)
        .SetTarget(image);
}

}  // namespace

void ZanFightUI::OnCreate() {
    if (!_canvas) _canvas = GetComponent<Canvas>();
    if (Canvas* c = _canvas.Get()) c->SetEnabled(false);
    _fightStarted = ZanFight::FightStarted().Add([this](ZanFight& f) { OnFightStarted(f); });
    _fightEnded = ZanFight::FightEnded().Add([this](ZanFight& f) { OnFightEnded(f); });
    // Made once here and kept for the HUD's life, because the number tweens capture raw pointers
    // to these objects.
    _playerHealth = std::make_unique<TweenableText>(_playerHealthNumber.Get());
    _enemyHealth = std::make_unique<TweenableText>(_enemyHealthNumber.Get());
}

void ZanFightUI::NormalAttack() {
    if (ZanFight* f = _fight.Get()) f->PlayerAttack();
}

void ZanFightUI::SpecialAttack() {
    if (ZanFight* f = _fight.Get()) f->PlayerAttackSpecial();
}

void ZanFightUI::Defend(bool defending) {
    if (ZanFight* f = _fight.Get()) f->PlayerDefend(defending);
}

void ZanFightUI::ToggleVisibility(bool show) {
    if (Canvas* c = _canvas.Get()) c->SetEnabled(show);
}

void ZanFightUI::OnFightStarted(ZanFight& fight) {
    _fight = &fight;
    auto [player, enemy] = fight.Fighters();
    if (player) {
        _playerHealthChanged = player->HealthChanged().Add([this](ZanMonster& m) { OnPlayerHealthChanged(m); });
        // Called by hand once, as the event reports only later changes and the bar must show the
        // starting health.
        OnPlayerHealthChanged(*player);
    }
    if (enemy) {
        _enemyHealthChanged = enemy->HealthChanged().Add([this](ZanMonster& m) { OnEnemyHealthChanged(m); });
        OnEnemyHealthChanged(*enemy);
    }
    Show();
}

void ZanFightUI::OnFightEnded(ZanFight&) {
    _playerHealthChanged.Disconnect();
    _enemyHealthChanged.Disconnect();
    Hide();
}

void ZanFightUI::OnFrame() {
    ZanFight* f = _fight.Get();
    if (!f || !f->Active()) return;
    if (ZanMonster* player = f->Fighters().first) UpdateSpecialCooldown(*player);
}

void ZanFightUI::UpdateSpecialCooldown(ZanMonster& monster) {
    // The fill is the inverse of the cooldown: progress 0.25 gives a fill of 0.75, and progress 0
    // a full image.
    float charge = 1 - monster.SpecialAttack().CooldownProgress();
    for (auto& image : _specialAttackTimer)
        if (UIImage* i = image.Get()) i->SetFillAmount(charge);
}

void ZanFightUI::Show() {
    // A hide still under way has to stop here, or its last callback would disable the canvas
    // during the new fight.
    _panels.Kill();
    RectTransform* bottom = _bottomUI.Get();
    RectTransform* top = _topUI.Get();
    if (bottom) bottom->SetAnchoredPosition({0, 0});
    if (top) top->SetAnchoredPosition({0, 0});
    _panels = Tween::Sequence();
    // First in the sequence, so the canvas is on before the panels move; Join then slides the top
    // panel together with the bottom one.
    _panels.AppendCallback([this] { ToggleVisibility(true); });
    if (bottom) _panels.Append(AnchoredY(*bottom, 0, _panelSeconds).From(_bottomHiddenY).SetEase(Ease::OutBack));
    if (top) _panels.Join(AnchoredY(*top, 0, _panelSeconds).From(_topHiddenY).SetEase(Ease::OutBack));
    _panels.SetTarget(*this);
}

void ZanFightUI::Hide() {
    _panels.Kill();
    _panels = Tween::Sequence();
    // No From here: a hide that interrupts the entrance starts wherever the panels are, without a
    // jump.
    if (RectTransform* bottom = _bottomUI.Get())
        _panels.Append(AnchoredY(*bottom, _bottomHiddenY, _panelSeconds).SetEase(Ease::InBack));
    if (RectTransform* top = _topUI.Get())
        _panels.Join(AnchoredY(*top, _topHiddenY, _panelSeconds).SetEase(Ease::InBack));
    // Last in the sequence, so the panels remain visible until they have slid out.
    _panels.AppendCallback([this] { ToggleVisibility(false); });
    _panels.SetTarget(*this);
}

void ZanFightUI::OnPlayerHealthChanged(ZanMonster& monster) {
    AnimateHealth(monster, _playerHealthBar.Get(), _playerHealthBarTrail.Get(), _playerHealth.get(),
                  _playerNumberSeconds);
}

void ZanFightUI::OnEnemyHealthChanged(ZanMonster& monster) {
    AnimateHealth(monster, _enemyHealthBar.Get(), _enemyHealthBarTrail.Get(), _enemyHealth.get(),
                  _enemyNumberSeconds);
}

void ZanFightUI::AnimateHealth(ZanMonster& monster, UIImage* bar, UIImage* trail, TweenableText* number,
                               float numberSeconds) {
    float max = monster.MaxHP();
    // 30 of 120 HP gives 0.25; health below zero gives 0, and a maximum of zero gives an empty bar
    // instead of a division by zero.
    float ratio = max > 0 ? std::clamp(monster.CurrentHP() / max, 0.0f, 1.0f) : 0.0f;
    if (bar) Fill(*bar, ratio, _barSeconds).SetEase(_healthBarEase);
    // Same target and length as the bar but started `_trailDelay` later, which leaves the lost
    // part visible for a moment.
    if (trail) Fill(*trail, ratio, _barSeconds).SetEase(_healthBarEase).SetDelay(_trailDelay);
    if (number) {
        // The counter is a plain object that cannot be a tween target, so the tween is bound to
        // the HUD that owns it.
        Tween::To<float>([number] { return number->GetCurrent(); }, [number](float v) { number->SetCurrent(v); },
                         std::max(0.0f, monster.CurrentHP()), numberSeconds)
            .SetTarget(*this);
    }
}
