/*
 * Checks an address and hands it to an opener. OpenURL first asks IsOpenableUrl, then uses the
 * function given to SetOpener if there is one, and SDL otherwise, so a custom opener sees only
 * accepted addresses.
 */
#include "platform/ui/Web.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "platform/core/Log.h"

namespace engine {

namespace {
// Created on first use and shared by SetOpener and OpenURL; it starts empty, which means SDL is
// used.
Web::Opener& CustomOpener() {
    static Web::Opener opener;
    return opener;
}

// Only s is lowered, so the prefix must be given in lower case.
bool StartsWithNoCase(const std::string& s, const std::string& prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}
}  // namespace

bool Web::IsOpenableUrl(const std::string& url) {
    std::size_t hostStart;
    if (StartsWithNoCase(url, "https://")) hostStart = 8;
    else if (StartsWithNoCase(url, "http://")) hostStart = 7;
    else return false;
    if (url.size() > 2048) return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F || c == '"' || c == '\'' || c == '\\' || c == '`') return false;
    std::size_t hostEnd = url.find_first_of("/?#", hostStart);
    std::string host = url.substr(hostStart, hostEnd == std::string::npos ? std::string::npos : hostEnd - hostStart);
    // A leading '-' could read as an option to whatever handles the address.
    return !host.empty() && host.front() != '-' && host.front() != '@';
}

bool Web::OpenURL(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        std::string shown = url.substr(0, 200);
        // Cut to 200 bytes and stripped of control characters, so a refused address cannot break
        // up the log line.
        std::replace_if(shown.begin(), shown.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; }, '?');
        Log::Warning("Refused to open \"" + shown + "\": only http and https addresses are opened");
        return false;
    }
    if (CustomOpener()) return CustomOpener()(url);
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Could not open " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

void Web::SetOpener(Opener opener) { CustomOpener() = std::move(opener); }

}  // namespace engine
