#pragma once
// TweenableText: a number shown in a text element, driven by tweens through
// GetCurrent / SetCurrent. The text shows the value rounded to a whole number,
// written by the player's language, as the value of the text `key` of the
// string tables ("value": the number alone; "coins": an amount of coins).
// The value is a double, so every coin count (any int) shows exactly: a
// float would show 16,777,217 as 16,777,216.
// A plain object: its owner keeps the text element alive while it is used.
#include <string>
#include <utility>

#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

class TweenableText {
public:
    explicit TweenableText(engine::Text* text, std::string key = "value") : _text(text), _key(std::move(key)) {}

    double GetCurrent() const { return _value; }
    void SetCurrent(double value);

    // Rounded half away from zero, no decimals.
    engine::LocalText Shown(double value) const;

private:
    engine::Ref<engine::Text> _text;
    std::string _key;
    double _value = 0;
};
