/*
 * Turns the parameter map into one font for a list of text widgets. Apply picks an entry by the
 * shared matching rule, logs how it was picked, and passes the entry's font to ChangeAllFonts,
 * which checks the font file before touching a widget, so a bad name changes none of them.
 */
#include "services/abtest/FontABConfig.h"

#include "platform/content/TypeRegistry.h"
#include "platform/core/Log.h"
#include "platform/io/Storage.h"
#include "platform/locale/Localization.h"
#include "platform/render/Font.h"
#include "services/abtest/ABTestTypes.h"

void FontABConfig::Apply(const engine::RemoteValues& parameters) {
    const auto candidate = [this](std::size_t i) { return std::make_pair(_keywords[i].Keyword, _keywords[i].Value); };
    const Match m = MatchIndex(parameters, _keywords.size(), candidate);
    // Only an empty list gives -1, so past this point the index is in range and the first entry
    // exists.
    if (m.index < 0) return;
    const FontKeyword& chosen = _keywords[static_cast<std::size_t>(m.index)];
    // at() cannot throw here: a match means the keyword is in the map.
    if (m.matched)
        engine::Log::Info("Font AB keyword matched: " + chosen.Keyword + ", value " +
                          engine::WendrelRemoteConfig::Describe(parameters.at(chosen.Keyword)));
    else if (const std::string bad = UnmatchedValue(parameters, _keywords.size(), candidate); !bad.empty())
        engine::Log::Warning("No AB keyword found for font: " + bad + ", which no candidate takes; using the first (" +
                             chosen.Keyword + ", value " + std::to_string(chosen.Value) + ")");
    else
        engine::Log::Info("No AB keyword found for font");
    ChangeAllFonts(chosen.Font);
}

void FontABConfig::ChangeAllFonts(const std::string& font) {
    if (font.empty()) return;  // an entry without a font leaves the authored ones
    // A face ("bold") is drawn with the current language's font for it.
    if (!engine::Storage::FileExists(engine::Font::ResolvePath(engine::Localization::FontFor(font)))) {
        engine::Log::Warning("Font AB candidate not found: " + font + "; the texts keep their fonts", &Object());
        return;
    }
    // The widgets get the name as authored, not the resolved path, so a face such as "bold" is
    // still passed on as a face. Empty references are skipped.
    for (auto& text : _changeableFonts)
        if (text) text->SetFont(font);
}

void RegisterFontABConfigTypes() {
    engine::RegisterRecord<FontABConfig::FontKeyword>("FontABConfig.FontKeyword")
        .Field("Keyword", &FontABConfig::FontKeyword::Keyword)
        .Field("Value", &FontABConfig::FontKeyword::Value)
        .Field("Font", &FontABConfig::FontKeyword::Font);
    engine::RegisterComponent<FontABConfig>("FontABConfig")
        .Field("_changeableFonts", &FontABConfig::_changeableFonts)
        .Field("_keywords", &FontABConfig::_keywords);
}
