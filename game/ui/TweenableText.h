#pragma once
// TweenableText: a number shown in a text element, driven by tweens through
// GetCurrent / SetCurrent. The text shows the value rounded to a whole number.
// The value is a double, so every coin count (any int) shows exactly: a
// float would show 16,777,217 as 16777216.
// A plain object: its owner keeps the text element alive while it is used.
#include <string>

#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

class TweenableText {
public:
    explicit TweenableText(engine::Text* text) : _text(text) {}

    double GetCurrent() const { return _value; }
    void SetCurrent(double value);

    // "0" format: rounded half away from zero, no decimals.
    static std::string Format(double value);

private:
    engine::Ref<engine::Text> _text;
    double _value = 0;
};
