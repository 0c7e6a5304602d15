/*
 * Keeps the HUD's fighter labels, attack shade and special marker in step with the current fight,
 * and answers a special tapped too early with a shake and a dim. The fight events set and clear
 * _fight, and OnFrame reads the player's monster through it. The special's press handler stores
 * the availability that the click handler then judges.
 */
#include "game/ui/FightControlsFeedback.h"

#include <algorithm>

#include "game/combat/ZanFight.h"
#include "game/combat/ZanMonster.h"
#include "game/combat/ZanMonsterLevel.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Tween.h"

using namespace engine;

engine::LocalText FightControlsFeedback::Describe(const ZanMonster& monster) {
    const ZanMonsterLevel* table = monster.Level();
    // The stored level counts from 0, so 2 is shown as 3; a monster without a level table shows 1.
    return engine::LocalText("hud.monster", {engine::TextArg::Of(monster.ShownName()),
                                             engine::TextArg::Number((table ? table->Level() : 0) + 1)});
}

void FightControlsFeedback::OnCreate() {
    _fightStarted = ZanFight::FightStarted().Add([this](ZanFight& f) { OnFightStarted(f); });
    _fightEnded = ZanFight::FightEnded().Add([this](ZanFight&) { OnFightEnded(); });
    if (!_specialImage)
        if (Button* b = _specialButton.Get()) _specialImage = b->GetComponent<UIImage>();
    if (Button* b = _specialButton.Get()) {
        // Pressed comes before Clicked, which fires the special: availability
        // is read before the tap uses it up.
        _specialPressed = b->Pressed().Add([this] {
            ZanFight* f = _fight.Get();
            ZanMonster* player = f ? f->Fighters().first : nullptr;
            _availableAtPress = player && player->SpecialAttack().IsAvailable();
        });
        _specialClicked = b->Clicked().Add([this] { OnSpecialTapped(_availableAtPress); });
    }
    Clear();
}

void FightControlsFeedback::OnFightStarted(ZanFight& fight) {
    _fight = &fight;
    auto [player, enemy] = fight.Fighters();
    // A missing fighter gets an empty text, which removes the name left from an earlier fight.
    if (Text* t = _playerMonsterLabel.Get()) t->SetLocal(player ? Describe(*player) : engine::LocalText());
    if (Text* t = _enemyMonsterLabel.Get()) t->SetLocal(enemy ? Describe(*enemy) : engine::LocalText());
}

void FightControlsFeedback::OnFightEnded() {
    // Cleared before the reset, so OnFrame finds no fight and does not fill the shade again. The
    // name labels stay until the next start.
    _fight = nullptr;
    Clear();
}

void FightControlsFeedback::Clear() {
    if (UIImage* shade = _attackCooldown.Get()) shade->SetFillAmount(0);
    if (SceneObject* ready = _specialReady.Get()) ready->SetActive(false);
}

void FightControlsFeedback::OnFrame() {
    ZanFight* f = _fight.Get();
    ZanMonster* player = f && f->Active() ? f->Fighters().first : nullptr;
    if (!player) return;
    if (UIImage* shade = _attackCooldown.Get())
        shade->SetFillAmount(player->NormalAttack().IsAvailable() ? 0.0f : player->NormalAttack().CooldownProgress());
    if (SceneObject* ready = _specialReady.Get()) {
        const bool available = player->SpecialAttack().IsAvailable();
        // Switches the object only when the state changes, not on each frame.
        if (ready->ActiveSelf() != available) ready->SetActive(available);
    }
}

void FightControlsFeedback::OnSpecialTapped(bool wasAvailable) {
    if (wasAvailable) return;
    Button* button = _specialButton.Get();
    if (!button) return;
    Transform& t = button->GetTransform();
    _shake.Kill(true);
    // The shake starts from the parent's origin, so the button must be authored at local position
    // zero; any other offset is lost at the first refused tap.
    t.SetLocalPosition({0, 0, 0});
    _shake = Tween::PunchPosition(t, {_shakeDistance, 0, 0}, _shakeSeconds, _shakeVibrato, 1).SetUpdate(true).SetTarget(*button);
    if (UIImage* image = _specialImage.Get()) {
        // Completes an earlier fade so the alpha read next is the full one. From alpha 1 the dim
        // starts at 0.45; reading 0.6 in mid-fade would start at 0.27 and return only to 0.6.
        _dim.Kill(true);
        const float alpha = image->GetColor().a;
        image->SetAlpha(alpha * _dimAlpha);
        _dim = Tween::Fade(*image, alpha, _shakeSeconds).SetUpdate(true).SetTarget(*image);
    }
}
