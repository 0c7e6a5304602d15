#pragma once
// GameLanguage: which language the game speaks, and the player's choice of
// it, saved as "language" ("en" or "zh", see SavedKeys.h).
//
// Start() loads the string tables (a table that fails to load throws
// ContentError naming its file and key) and picks the language: the saved
// choice when it is a shipped language; otherwise the one the system's
// preferred locales ask for (Chinese for any Chinese locale, English for any
// other). A saved value that names no shipped language is refused with a
// warning naming key and value, and the locale's choice is used. Nothing is
// saved until the player picks: until then every launch follows the
// system. A reset of the saved values (the debug tools' J) returns to the
// system's choice.
//
// Choose() is the player's pick from the pause menu: every text shows the
// language at once (Localization::SetLanguage) and the choice is saved.
#include <string>

#include "framework/saved/SavedValue.h"

class GameLanguage {
public:
    static constexpr const char* LanguageSetPath = "text/Languages";

    static void Start();
    // False (and nothing changed) for a code that is no shipped language.
    static bool Choose(const std::string& code);
    // The language the system's preferred locales ask for.
    static std::string FromSystem();
    // The language a launch starts in: the saved one when valid, else FromSystem().
    static std::string AtLaunch();

    static SavedValue<std::string> Saved;
};
