/*
 * Keeps the exact value beside the rounded text, so tweens lose no fractions: 2.5 shows as 3.
 */
#include "game/ui/TweenableText.h"

#include <cmath>

void TweenableText::SetCurrent(float value) {
    _value = value;
    if (engine::Text* t = _text.Get()) t->SetText(Format(value));
}

std::string TweenableText::Format(float value) {
    long rounded = std::lround(value);
    return std::to_string(rounded);
}
