#include "game/ui/ZanMoneyDisplay.h"

#include "game/flow/ZanPlayerData.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Tween.h"

using namespace engine;

void ZanMoneyDisplay::OnFirstFrame() {
    if (!_text) _text = GetComponent<Text>();
    _moneyText = std::make_unique<TweenableText>(_text.Get(), "coins");
    _moneyChanged = ZanPlayerData::MoneyChanged().Add([this](int current, int change) { OnMoneyChanged(current, change); });
    _moneyText->SetCurrent(ZanPlayerData::Money());
}

void ZanMoneyDisplay::OnMoneyChanged(int current, int) {
    if (!_moneyText) return;
    TweenableText* text = _moneyText.get();
    const double from = text->GetCurrent(), to = current;
    _count.Kill();
    _share = 0;
    _count = Tween::To<float>([this] { return _share; },
                              [this, text, from, to](float share) {
                                  _share = share;
                                  text->SetCurrent(share >= 1 ? to : from + (to - from) * share);
                              },
                              1.0f, _countSeconds)
                 .SetEase(Ease::OutCirc)
                 .SetTarget(*this);
}
