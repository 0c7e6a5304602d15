#pragma once
// TweenableText: a number shown in a text element, driven by tweens through
// GetCurrent / SetCurrent. The text shows the value rounded to a whole number.
// A plain object: its owner keeps the text element alive while it is used.
#include <string>

#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

class TweenableText {
public:
    explicit TweenableText(engine::Text* text) : _text(text) {}

    float GetCurrent() const { return _value; }
    void SetCurrent(float value);

    // "0" format: rounded half away from zero, no decimals.
    static std::string Format(float value);

private:
    engine::Ref<engine::Text> _text;
    float _value = 0;
};
