#pragma once
// ZanMoneyDisplay: the coin counter. Shows the player's coins from its first
// frame and counts up or down to the new amount over _countSeconds (OutCirc,
// game clock) after every change of ZanPlayerData's money; `_realTime`
// counts on the real-time clock instead (a screen shown over a paused game).
#include <memory>

#include "game/ui/TweenableText.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenSequence.h"
#include "platform/ui/Text.h"

class ZanMoneyDisplay : public engine::Component {
public:
    void OnMoneyChanged(int current, int change);
    // Shows `from` at once and counts to `to` after `delay` seconds, over
    // _countSeconds (a screen that times the count to something it shows,
    // such as coins flying in). A count under way is replaced.
    void CountUp(double from, double to, float delay);
    double Shown() const { return _moneyText ? _moneyText->GetCurrent() : 0; }

    engine::Ref<engine::Text> _text;  // the Text on this object when empty
    float _countSeconds = 1.0f;
    bool _realTime = false;

protected:
    void OnFirstFrame() override;

private:
    void StartCount(double from, double to, float delay);
    TweenableText* Counter();

    std::unique_ptr<TweenableText> _moneyText;
    // The count runs by a share from the shown amount to the new one (in
    // doubles: a float tween of the amount itself would round large counts).
    engine::TweenHandle _count;
    engine::TweenSequence _countWait;  // a count asked for later
    float _share = 1;
    engine::ScopedConnection _moneyChanged;
};
