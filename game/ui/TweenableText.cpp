#include "game/ui/TweenableText.h"

#include <cmath>

#include "game/ui/GameTexts.h"

void TweenableText::SetCurrent(float value) {
    _value = value;
    if (engine::Text* t = _text.Get()) t->SetLocal(Shown(value));
}

engine::LocalText TweenableText::Shown(float value) const {
    return GameTexts::WithNumber(_key.c_str(), std::round(static_cast<double>(value)));
}
