#include "platform/locale/SystemLocale.h"

#include <SDL.h>

#include <cctype>

namespace engine {

std::vector<std::string> SystemLocale::PreferredLanguages() {
    std::vector<std::string> out;
    // Reads the environment (or the system's settings) on every call; needs no SDL_Init.
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return out;
    for (const SDL_Locale* l = locales; l->language; ++l) {
        std::string code = l->language;
        for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (!code.empty()) out.push_back(code);
    }
    SDL_free(locales);
    return out;
}

}  // namespace engine
