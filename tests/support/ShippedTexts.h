#pragma once
// The string tables the game ships (content/text), loaded into the current
// engine for tests whose own content folder holds none. The content folder
// is set back afterwards; the tables stay loaded for the engine's life.
#include <string>

#include "platform/content/Content.h"
#include "platform/locale/LocaleTypes.h"
#include "platform/locale/Localization.h"

namespace zan::testing {

inline void LoadShippedTexts(const std::string& language = "en") {
    const std::string root = engine::Content::Root();
    engine::RegisterLocaleTypes();
    engine::Content::SetRoot(ZAN_SOURCE_DIR "/content");
    engine::Localization::Load();
    engine::Content::SetRoot(root);
    engine::Localization::SetLanguage(language);
}

// A text as the fallback language (English) shows it.
inline std::string English(const engine::LocalText& text) { return engine::Localization::ResolveIn("en", text); }

}  // namespace zan::testing
