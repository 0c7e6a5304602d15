#pragma once
// Localization: the language every text is shown in, and the string tables
// the texts come from. One per run (engine-scoped state): a new engine
// starts with no tables loaded.
//
// Load() reads the language set ("text/Languages") and each of its tables;
// a table that fails to load throws ContentError naming the file and the
// key. SetLanguage() picks the language (logging "Language: <code>" the
// first time and at every change) and raises Changed(); texts that hold a
// key (engine::Text::SetKey) show the new language from the next frame on,
// as the generation counter tells them.
//
// Get(key) answers from the current table; a key it lacks falls back to the
// fallback table's text (a warning naming key and language, once per key),
// and a key no table has shows as the key itself (an error, once per key).
// Before Load() every key shows as itself, silently: widgets work without
// content.
//
// Faces: a text asks for a face ("default", "bold"); FontFor() says which
// font draws it in the current language (the table's "fonts"), so Latin
// and Chinese texts each get a font that holds their glyphs.
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/locale/LocalText.h"

namespace engine {

struct StringTable;

class Localization {
public:
    static void Load(const std::string& languageSetPath = "text/Languages");
    static bool Loaded();
    // The shipped languages' codes, in the set's order.
    static std::vector<std::string> Languages();
    static const std::string& Fallback();
    // The language shown now; "" before Load().
    static const std::string& Current();
    static const StringTable* Table(const std::string& code);

    // False, with a warning and nothing changed, for a code without a table.
    static bool SetLanguage(const std::string& code);
    // Raised after every change of language, with the new code.
    static Event<const std::string&>& Changed();
    // Counts loads and changes of language: a text resolved at another
    // generation resolves again.
    static unsigned long Generation();

    static std::string Get(const std::string& key);
    // Whether the current or the fallback table has `key`.
    static bool Has(const std::string& key);
    static std::string Resolve(const LocalText& text);
    // The same in another language (the fallback's text where that one
    // lacks it): log lines quote player texts in the fallback language, so
    // they read the same whatever the player chose.
    static std::string ResolveIn(const std::string& language, const LocalText& text);
    static std::string InFallback(const LocalText& text) { return ResolveIn(Fallback(), text); }
    // `value` written by the current language's number rules, rounded to at
    // most `decimals` decimals (trailing zeros dropped); non-finite values as 0.
    static std::string FormatNumber(double value, int decimals = 0);
    // The font that draws `face` in the current language.
    static std::string FontFor(const std::string& face);

    // The language for the system's preferred locales (language codes such
    // as "zh" or "en", most preferred first): a shipped language other than
    // the fallback that one of them names (the most preferred such), else the
    // fallback. So any Chinese locale gives Chinese, any other English.
    static std::string ChooseForLocales(const std::vector<std::string>& preferred);
};

}  // namespace engine
