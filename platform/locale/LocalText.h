#pragma once
// LocalText: a text to show in the player's language, as a key of the
// string tables and the values of its placeholders ("{0}", "{1}", ...).
// It is resolved when shown, so a change of language (or of a value's
// formatting) reaches every text that holds one.
//
// A placeholder's value is one of:
//   - a number, formatted by the language's number rules (digit groups,
//     decimal mark) with at most `decimals` decimals, trailing zeros dropped;
//   - another LocalText (a monster's or a level's name, a key name);
//   - a literal, shown as it is (for what has no language: a build number
//     already formatted, a file name).
//
// A text made with Or() names what to show when no table has its key (a
// monster kind's own name for "monster.<kind>"): the log says so once, and
// the player sees that instead of the bare key.
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct LocalText;

struct TextArg {
    enum class Kind { Literal, Number, Text };

    static TextArg Literal(std::string text);
    static TextArg Number(double value, int decimals = 0);
    static TextArg Key(std::string key);
    static TextArg Of(LocalText text);

    Kind kind = Kind::Literal;
    std::string literal;
    double number = 0;
    int decimals = 0;
    std::shared_ptr<const LocalText> text;

    bool operator==(const TextArg& other) const;
};

struct LocalText {
    LocalText() = default;
    LocalText(std::string k, std::vector<TextArg> a = {}) : key(std::move(k)), args(std::move(a)) {}
    static LocalText Or(std::string key, std::string shownWithoutKey) {
        LocalText t(std::move(key));
        t.orElse = std::move(shownWithoutKey);
        return t;
    }

    std::string key;
    std::vector<TextArg> args;
    std::string orElse;  // shown when no table has `key` (empty: the key itself)

    bool Empty() const { return key.empty(); }
    bool operator==(const LocalText& other) const {
        return key == other.key && args == other.args && orElse == other.orElse;
    }
};

inline TextArg TextArg::Literal(std::string text) {
    TextArg a;
    a.kind = Kind::Literal;
    a.literal = std::move(text);
    return a;
}
inline TextArg TextArg::Number(double value, int decimals) {
    TextArg a;
    a.kind = Kind::Number;
    a.number = value;
    a.decimals = decimals;
    return a;
}
inline TextArg TextArg::Key(std::string key) { return Of(LocalText(std::move(key))); }
inline TextArg TextArg::Of(LocalText text) {
    TextArg a;
    a.kind = Kind::Text;
    a.text = std::make_shared<const LocalText>(std::move(text));
    return a;
}
inline bool TextArg::operator==(const TextArg& o) const {
    if (kind != o.kind) return false;
    switch (kind) {
        case Kind::Literal: return literal == o.literal;
        case Kind::Number: return number == o.number && decimals == o.decimals;
        case Kind::Text: return (text && o.text) ? *text == *o.text : text == o.text;
    }
    return false;
}

}  // namespace engine
