/*
 * Shows the player's coins and counts towards each new amount. Money changes and CountUp both end
 * in StartCount, which replaces the running count or wait, so one count at a time writes the text.
 */
#include "game/ui/ZanMoneyDisplay.h"

#include "game/flow/ZanPlayerData.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Tween.h"

using namespace engine;

// Built on first use, since CountUp may come before the first frame.
TweenableText* ZanMoneyDisplay::Counter() {
    if (!_text) _text = GetComponent<Text>();
    if (!_moneyText) _moneyText = std::make_unique<TweenableText>(_text.Get(), "coins");
    return _moneyText.get();
}

void ZanMoneyDisplay::OnFirstFrame() {
    Counter();
    _moneyChanged = ZanPlayerData::MoneyChanged().Add([this](int current, int change) { OnMoneyChanged(current, change); });
    // A count already asked for (CountUp before this first frame) goes on.
    if (!_count.IsActive() && !_countWait.IsActive()) _moneyText->SetCurrent(ZanPlayerData::Money());
}

void ZanMoneyDisplay::OnMoneyChanged(int current, int) {
    if (!_moneyText) return;
    // Starts from the number on screen, so a change in mid-count goes on without a jump.
    StartCount(_moneyText->GetCurrent(), current, 0);
}

void ZanMoneyDisplay::CountUp(double from, double to, float delay) {
    Counter()->SetCurrent(from);
    StartCount(from, to, delay);
}

void ZanMoneyDisplay::StartCount(double from, double to, float delay) {
    TweenableText* text = Counter();
    _count.Kill();
    _countWait.Kill();
    if (delay > 0) {
        // The counter waits showing `from`.
        _countWait = Tween::DelayedCall(delay, [this, from, to] { StartCount(from, to, 0); })
                         .SetUpdate(_realTime)
                         .SetTarget(*this);
        return;
    }
    // The tween runs a float share from 0 to 1 and the amount is worked out in doubles: from 100
    // to 300, share 0.25 shows 150. At 1 it writes `to` itself, so large amounts end exact.
    _share = 0;
    _count = Tween::To<float>([this] { return _share; },
                              [this, text, from, to](float share) {
                                  _share = share;
                                  text->SetCurrent(share >= 1 ? to : from + (to - from) * share);
                              },
                              1.0f, _countSeconds)
                 .SetEase(Ease::OutCirc)
                 .SetUpdate(_realTime)
                 .SetTarget(*this);
}
