#pragma once
// StringTable: the texts of one language, an authored asset
// (content/text/<code>.json):
//
//   {"type": "StringTable", "language": "en", "name": "English",
//    "numbers": {"group": ",", "decimal": "."},
//    "fonts": {"default": "latin", "bold": "latin-bold"},
//    "strings": {"intro.play": "PLAY", "stats.health": "HP {0}", ...}}
//
// `strings` maps keys to texts; a text's placeholders are "{N}" (N a
// decimal index), and a brace that opens no placeholder fails to load with
// the file and the key. `fonts` maps the face names that texts ask for
// ("default", "bold") to the font this language is drawn with (a name the
// platform's fonts know, see Font.h); a face not listed is used as named.
// `numbers` says how numbers are written.
//
// LanguageSet (content/text/Languages.json) lists the tables the game
// ships and the one that stands in for a text another table lacks:
//
//   {"type": "LanguageSet", "fallback": "en", "tables": ["text/en", "text/zh"]}
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/content/ContentRefs.h"

namespace engine {

struct NumberFormat {
    std::string group = ",";    // between groups of three digits; empty: none
    std::string decimal = ".";  // before the decimals
};

struct StringTable {
    std::string language;  // "en", "zh"
    std::string name;      // the language's own name for itself
    NumberFormat numbers;
    std::map<std::string, std::string> fonts;
    std::map<std::string, std::string> strings;

    // The text of `key`, or null.
    const std::string* Find(const std::string& key) const;
    // The placeholder indices `text` uses, in order of appearance; empty
    // `problem` when the text is well formed.
    static std::vector<int> Placeholders(const std::string& text, std::string* problem = nullptr);
};

struct LanguageSet {
    std::string fallback;
    std::vector<AssetRef<StringTable>> tables;
};

// Registers StringTable, LanguageSet and NumberFormat for content.
void RegisterStringTableTypes();

}  // namespace engine
