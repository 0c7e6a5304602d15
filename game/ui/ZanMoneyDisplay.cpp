#include "game/ui/ZanMoneyDisplay.h"

#include "game/flow/ZanPlayerData.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Tween.h"

using namespace engine;

void ZanMoneyDisplay::OnFirstFrame() {
    if (!_text) _text = GetComponent<Text>();
    _moneyText = std::make_unique<TweenableText>(_text.Get(), "coins");
    _moneyChanged = ZanPlayerData::MoneyChanged().Add([this](int current, int change) { OnMoneyChanged(current, change); });
    _moneyText->SetCurrent(static_cast<float>(ZanPlayerData::Money()));
}

void ZanMoneyDisplay::OnMoneyChanged(int current, int) {
    if (!_moneyText) return;
    TweenableText* text = _moneyText.get();
    Tween::To<float>([text] { return text->GetCurrent(); }, [text](float v) { text->SetCurrent(v); },
                     static_cast<float>(current), _countSeconds)
        .SetEase(Ease::OutCirc)
        .SetTarget(*this);
}
