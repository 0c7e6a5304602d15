#pragma once
// SystemLocale: the languages the player's system prefers, most preferred
// first, as lower-case language codes ("zh", "en"), from SDL's preferred
// locales. On Linux SDL 2.26 reads LANG, then each entry of LANGUAGE (a
// colon-separated list), dropping encodings and modifiers ("zh_CN.UTF-8"
// gives "zh"); LC_ALL and LC_MESSAGES are not read, and "C" or an unset
// LANG gives no language at all. An empty list when nothing is known.
#include <string>
#include <vector>

namespace engine {

class SystemLocale {
public:
    static std::vector<std::string> PreferredLanguages();
};

}  // namespace engine
