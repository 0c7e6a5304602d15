#include "game/ui/TweenableText.h"

#include <cmath>

void TweenableText::SetCurrent(double value) {
    _value = value;
    if (engine::Text* t = _text.Get()) t->SetText(Format(value));
}

std::string TweenableText::Format(double value) {
    long long rounded = std::llround(value);
    return std::to_string(rounded);
}
