/*
 * Picks the language at launch, after a reset and on the player's choice, and hands it to
 * Localization. Start loads the language set before it picks, and both AtLaunch and Choose accept
 * a code only if Shipped finds it in Localization's list.
 */
#include "game/language/GameLanguage.h"

#include <algorithm>

#include "game/saved/SavedKeys.h"
#include "platform/core/EngineScoped.h"
#include "platform/core/Event.h"
#include "platform/core/Log.h"
#include "platform/locale/Localization.h"
#include "platform/locale/SystemLocale.h"

using engine::Localization;

SavedValue<std::string> GameLanguage::Saved{SavedKeys::Language, SavedKeys::LanguageDefault};

namespace {
bool Shipped(const std::string& code) {
    const auto languages = Localization::Languages();
    return std::find(languages.begin(), languages.end(), code) != languages.end();
}

struct RunState {
    engine::ScopedConnection reset;
};
}  // namespace

std::string GameLanguage::FromSystem() { return Localization::ChooseForLocales(engine::SystemLocale::PreferredLanguages()); }

std::string GameLanguage::AtLaunch() {
    const std::string saved = Saved.Value();
    if (Shipped(saved)) return saved;
    const std::string system = FromSystem();
    // An empty saved value falls back to the system's language silently; only a non-empty code
    // that is not shipped is worth a warning.
    if (!saved.empty())
        engine::Log::Warning(std::string("Saved value \"") + SavedKeys::Language + "\" is \"" + saved +
                             "\", which is no language of the game: " + system + " (the system's) used");
    return system;
}

void GameLanguage::Start() {
    Localization::Load(LanguageSetPath);
    Localization::SetLanguage(AtLaunch());
    RunState& run = engine::EngineScoped<RunState>::Get();
    // The check keeps a second Start from adding a second listener. The handler asks FromSystem
    // directly, so it does not depend on what the saved value reads during the reset.
    if (!run.reset.Connected())
        run.reset = SavedValue<>::WasReset().Add([] { Localization::SetLanguage(FromSystem()); });
}

bool GameLanguage::Choose(const std::string& code) {
    if (!Shipped(code)) {
        engine::Log::Warning("No language '" + code + "' to choose");
        return false;
    }
    Localization::SetLanguage(code);
    Saved.SetValue(code);
    return true;
}
