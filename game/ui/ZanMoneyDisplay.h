#pragma once
// ZanMoneyDisplay: the coin counter. Shows the player's coins from its first
// frame and counts up or down to the new amount over 1 s (OutCirc, game
// clock) after every change of ZanPlayerData's money.
#include <memory>

#include "game/ui/TweenableText.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

class ZanMoneyDisplay : public engine::Component {
public:
    static constexpr float CountSeconds = 1.0f;

    void OnMoneyChanged(int current, int change);
    float Shown() const { return _moneyText ? _moneyText->GetCurrent() : 0; }

    engine::Ref<engine::Text> _text;  // the Text on this object when empty

protected:
    void OnFirstFrame() override;

private:
    std::unique_ptr<TweenableText> _moneyText;
    engine::ScopedConnection _moneyChanged;
};
