/*
 * Holds one loaded set of string tables and turns keys into display text. Load checks a new set in
 * full, then swaps it into the shared State; SetLanguage moves the current table within that set.
 * Lookups go through TextOf, which tries the chosen table, then the fallback table, then the
 * text's own substitute or key. ResolveWith builds on it by filling placeholders, with numbers
 * written by Format. Load and SetLanguage both advance the generation, but only SetLanguage raises
 * the change event.
 */
#include "platform/locale/Localization.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <memory>
#include <set>

#include "platform/content/Content.h"
#include "platform/core/EngineScoped.h"
#include "platform/core/Log.h"
#include "platform/locale/StringTable.h"

namespace engine {

namespace {

// The table pointers borrow from `set`, which keeps the tables alive, so all three must be
// replaced together.
struct State {
    std::shared_ptr<const LanguageSet> set;
    std::string fallback;
    std::string current;
    const StringTable* currentTable = nullptr;
    const StringTable* fallbackTable = nullptr;
    unsigned long generation = 1;
    bool announced = false;  // a language was set in this run
    Signal<const std::string&> changed;
    std::set<std::string> reported;  // "language/key" of missing texts already logged
};

State& S() { return EngineScoped<State>::Get(); }

const StringTable* FindTable(const State& s, const std::string& code) {
    if (!s.set) return nullptr;
    for (const auto& t : s.set->tables)
        if (t && t->language == code) return t.get();
    return nullptr;
}

// Expects bare digits, since a sign would count as one: "1234567" with "," gives "1,234,567", but
// "-123456" would give "-,123,456". Format strips the minus first for this reason.
std::string GroupDigits(const std::string& digits, const std::string& separator) {
    if (separator.empty() || digits.size() <= 3) return digits;
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;  // before each group of three from the right
        out += digits[i];
    }
    return out;
}

}  // namespace

void Localization::Load(const std::string& languageSetPath) {
    const std::string file = Content::Normalize(languageSetPath);
    auto set = Content::LoadAsset<LanguageSet>(languageSetPath);
    // The checks run on the local `set` before State is touched, so a throw leaves the earlier
    // tables and language in use.
    std::set<std::string> codes;
    for (std::size_t i = 0; i < set->tables.size(); ++i) {
        const auto& table = set->tables[i];
        const std::string where = "/tables/" + std::to_string(i);
        if (!table) throw ContentError(file, where, "a table is missing");
        if (table->language.empty()) throw ContentError(file, where, "the table names no language");
        if (!codes.insert(table->language).second)
            throw ContentError(file, where, "a second table of the language '" + table->language + "'");
    }
    if (!codes.count(set->fallback))
        throw ContentError(file, "/fallback", "'" + set->fallback + "' is none of the tables' languages");
    State& s = S();
    s.set = set;
    s.fallback = set->fallback;
    s.fallbackTable = FindTable(s, s.fallback);
    // A language chosen earlier survives a reload if the new set has it; otherwise the fallback
    // takes over, which the check above proved to exist.
    s.currentTable = FindTable(s, s.current);
    if (!s.currentTable) {
        s.current = s.fallback;
        s.currentTable = s.fallbackTable;
    }
    // The new tables may lack other keys, so missing ones are logged afresh.
    s.reported.clear();
    ++s.generation;
}

bool Localization::Loaded() { return S().set != nullptr; }

std::vector<std::string> Localization::Languages() {
    std::vector<std::string> out;
    if (const auto& set = S().set)
        for (const auto& t : set->tables) out.push_back(t->language);
    return out;
}

const std::string& Localization::Fallback() { return S().fallback; }
const std::string& Localization::Current() { return S().current; }
const StringTable* Localization::Table(const std::string& code) { return FindTable(S(), code); }

bool Localization::SetLanguage(const std::string& code) {
    State& s = S();
    const StringTable* table = FindTable(s, code);
    if (!table) {
        Log::Warning("No texts for the language '" + code + "': the language stays " +
                     (s.current.empty() ? std::string("unset") : s.current));
        return false;
    }
    // Logged the first time, whatever the language, and at every change.
    if (s.announced && table == s.currentTable) return true;
    s.announced = true;
    // State is updated before the event is raised, so handlers that resolve text already get the
    // new language.
    s.current = code;
    s.currentTable = table;
    ++s.generation;
    Log::Info("Language: " + code);
    s.changed(code);
    return true;
}

Event<const std::string&>& Localization::Changed() { return S().changed; }
unsigned long Localization::Generation() { return S().generation; }

namespace {

// `key` in `table`, else the fallback's text (a warning once per key and
// language), else `orElse` (a warning once per key) or the key itself (an
// error once per key).
std::string TextOf(State& s, const StringTable* table, const std::string& key, const std::string& orElse = {}) {
    if (!s.set) return key;
    if (table)
        if (const std::string* text = table->Find(key)) return *text;
    // Skipped when `table` is the fallback, already searched above. A null table, from an unknown
    // code, also lands here and is logged as "?".
    if (s.fallbackTable && s.fallbackTable != table)
        if (const std::string* text = s.fallbackTable->Find(key)) {
            const std::string language = table ? table->language : std::string("?");
            if (s.reported.insert(language + "/" + key).second)
                Log::Warning("Text '" + key + "' missing in " + language + ": " + s.fallback + " shown");
            return *text;
        }
    if (!orElse.empty()) {
        // With no language before the slash, the entry is shared by all languages.
        if (s.reported.insert("/" + key).second) Log::Warning("Text '" + key + "' is in no table: '" + orElse + "' shown");
        return orElse;
    }
    if (s.reported.insert("/" + key).second) Log::Error("Text '" + key + "' is in no table: its key shown");
    return key;
}

// Prints with fixed decimals, then rebuilds the text by the language's rules: 1234.5 with 2
// decimals prints "1234.50", splits into "1234" and "5", and becomes "1,234.5" with "," and "." as
// marks.
std::string Format(double value, int decimals, const NumberFormat& format) {
    decimals = std::clamp(decimals, 0, 6);
    if (!std::isfinite(value)) value = 0;
    // Halves away from zero, as players round (printf alone rounds 12.25 down).
    const double scale = std::pow(10.0, decimals);
    // 12.25 at 1 decimal scales to 122.5, rounds to 123 and gives 12.3. From 1e15 on, the scaled
    // value is left to snprintf's own rounding.
    if (std::abs(value) * scale < 1e15) value = std::round(value * scale) / scale;
    // Room for the largest double: 309 whole digits, plus sign, point, six decimals and the
    // terminator.
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
    std::string digits = buf;
    bool negative = !digits.empty() && digits[0] == '-';
    if (negative) digits.erase(0, 1);
    std::string whole = digits, fraction;
    if (auto dot = digits.find('.'); dot != std::string::npos) {
        whole = digits.substr(0, dot);
        fraction = digits.substr(dot + 1);
        while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    }
    // For example, -0.04 at 1 decimal prints "-0.0" and ends as "0".
    if (fraction.empty() && whole.find_first_not_of('0') == std::string::npos) negative = false;  // no "-0"
    std::string out = negative ? "-" : "";
    out += GroupDigits(whole, format.group);
    if (!fraction.empty()) out += format.decimal + fraction;
    return out;
}

std::string ResolveWith(State& s, const StringTable* table, const LocalText& text) {
    if (text.key.empty()) return {};
    // Without tables TextOf would return the bare key, so the substitute is taken here, its
    // placeholders unfilled.
    if (!s.set && !text.orElse.empty()) return text.orElse;
    const std::string pattern = TextOf(s, table, text.key, text.orElse);
    if (text.args.empty()) return pattern;
    // Numbers follow the requested language even when the pattern came from the fallback table.
    const NumberFormat numbers = table ? table->numbers : NumberFormat{};
    std::string out;
    out.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{') {
            std::size_t j = i + 1;
            std::size_t index = 0;
            while (j < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[j])) && j - i <= 3)
                index = index * 10 + static_cast<std::size_t>(pattern[j++] - '0');
            // Needs one to three digits and an existing argument; "{}", or "{2}" with two
            // arguments, is copied as written.
            if (j > i + 1 && j < pattern.size() && pattern[j] == '}' && index < text.args.size()) {
                const TextArg& arg = text.args[index];
                switch (arg.kind) {
                    case TextArg::Kind::Literal: out += arg.literal; break;
                    case TextArg::Kind::Number: out += Format(arg.number, arg.decimals, numbers); break;
                    case TextArg::Kind::Text: out += arg.text ? ResolveWith(s, table, *arg.text) : std::string(); break;
                }
                // Stops on the '}', which the loop's ++i then passes. Inserted values are not
                // scanned again, so braces in them stay.
                i = j;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

}  // namespace

std::string Localization::Get(const std::string& key) {
    State& s = S();
    return TextOf(s, s.currentTable, key);
}

bool Localization::Has(const std::string& key) {
    const State& s = S();
    return (s.currentTable && s.currentTable->Find(key)) || (s.fallbackTable && s.fallbackTable->Find(key));
}

std::string Localization::Resolve(const LocalText& text) {
    State& s = S();
    return ResolveWith(s, s.currentTable, text);
}

std::string Localization::ResolveIn(const std::string& language, const LocalText& text) {
    State& s = S();
    return ResolveWith(s, FindTable(s, language), text);
}

std::string Localization::FormatNumber(double value, int decimals) {
    const StringTable* table = S().currentTable;
    return Format(value, decimals, table ? table->numbers : NumberFormat{});
}

std::string Localization::FontFor(const std::string& face) {
    if (const StringTable* table = S().currentTable)
        if (auto it = table->fonts.find(face); it != table->fonts.end()) return it->second;
    return face;
}

// The fallback is passed over even when preferred first: with tables "en" and "zh" and fallback
// "en", the list "en", "zh" gives "zh". Codes must match exactly, so "zh-CN" would not find "zh".
std::string Localization::ChooseForLocales(const std::vector<std::string>& preferred) {
    const State& s = S();
    for (const std::string& language : preferred)
        if (language != s.fallback && FindTable(s, language)) return language;
    return s.fallback;
}

}  // namespace engine
