#pragma once
// FightControlsFeedback: what the HUD tells the player about the fight's
// controls and fighters, beside the bars and buttons of ZanFightUI and
// CombatUI:
//   - the fighters' kind names and levels ("Emberwing  Lv 1") under "YOU"
//     and "ENEMY", written when a fight starts;
//   - the attack button's cool-down: a radial shade over the button that
//     empties as the attack becomes ready again;
//   - the special: its ready marker shows exactly while the special is
//     available; a tap that comes too early shakes the button and dims it
//     for a moment, so the tap is seen to be refused.
// Every field is optional. The shade and marker follow the player's monster
// each frame while a fight is active and are cleared outside fights; the
// shake runs on the real-time clock so it shows even while the game is
// paused by the tutorial.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"

class ZanFight;
class ZanMonster;

class FightControlsFeedback : public engine::Component {
public:
    // "Emberwing  Lv 1": the kind's name and its level (counted from 1).
    static engine::LocalText Describe(const ZanMonster& monster);

    void OnFightStarted(ZanFight& fight);
    void OnFightEnded();
    // The special was tapped: refused taps (not available) get the shake.
    void OnSpecialTapped(bool wasAvailable);
    bool Refusing() const { return _shake.IsActive(); }

    // Authored settings.
    engine::Ref<engine::Text> _playerMonsterLabel;
    engine::Ref<engine::Text> _enemyMonsterLabel;
    engine::Ref<engine::UIImage> _attackCooldown;      // radial fill: the share still cooling down
    engine::Ref<engine::SceneObject> _specialReady;    // shown while the special is available
    engine::Ref<engine::Button> _specialButton;        // watched for taps; shaken when early
    engine::Ref<engine::UIImage> _specialImage;        // dimmed when early; the button's own when empty
    float _shakeSeconds = 0.35f;  // the refused tap's shake, and the dim's fade back
    float _shakeDistance = 14;    // canvas units, sideways
    int _shakeVibrato = 14;
    float _dimAlpha = 0.45f;  // share of the image's alpha at the start of the dim

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void Clear();

    engine::Ref<ZanFight> _fight;
    engine::ScopedConnection _fightStarted, _fightEnded, _specialPressed, _specialClicked;
    bool _availableAtPress = false;
    engine::TweenHandle _shake, _dim;
};
