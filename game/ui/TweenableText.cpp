/*
 * Keeps the value unrounded and rounds only the text: at 2.5 GetCurrent returns 2.5, the text
 * shows 3.
 */
#include "game/ui/TweenableText.h"

#include <cmath>

#include "game/ui/GameTexts.h"

void TweenableText::SetCurrent(double value) {
    _value = value;
    if (engine::Text* t = _text.Get()) t->SetLocal(Shown(value));
}

engine::LocalText TweenableText::Shown(double value) const { return GameTexts::WithNumber(_key.c_str(), std::round(value)); }
