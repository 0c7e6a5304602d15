#pragma once
// ZanMoneyDisplay: the coin counter. Shows the player's coins from its first
// frame and counts up or down to the new amount over _countSeconds (OutCirc,
// game clock) after every change of ZanPlayerData's money.
#include <memory>

#include "game/ui/TweenableText.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Text.h"

class ZanMoneyDisplay : public engine::Component {
public:
    void OnMoneyChanged(int current, int change);
    double Shown() const { return _moneyText ? _moneyText->GetCurrent() : 0; }

    engine::Ref<engine::Text> _text;  // the Text on this object when empty
    float _countSeconds = 1.0f;

protected:
    void OnFirstFrame() override;

private:
    std::unique_ptr<TweenableText> _moneyText;
    // The count runs by a share from the shown amount to the new one (in
    // doubles: a float tween of the amount itself would round large counts).
    engine::TweenHandle _count;
    float _share = 1;
    engine::ScopedConnection _moneyChanged;
};
