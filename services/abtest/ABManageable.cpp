/*
 * Compares a caller's candidate list, read through a callback, with the remote parameter map.
 * MatchIndex makes the choice; UnmatchedValue explains a failed one and is meant to follow it.
 */
#include "services/abtest/ABManageable.h"

#include <variant>

#include "platform/core/Log.h"

ABManageable::Match ABManageable::MatchIndex(const engine::RemoteValues& parameters, std::size_t count,
                                             const std::function<std::pair<std::string, int>(std::size_t)>& candidate) {
    for (std::size_t i = 0; i < count; ++i) {
        auto [keyword, value] = candidate(i);
        auto it = parameters.find(keyword);
        if (it == parameters.end()) continue;
        // get_if yields null when the value is stored as another type, so that candidate is passed
        // over and the search goes on.
        if (const int* stored = std::get_if<int>(&it->second); stored && *stored == value)
            return {static_cast<int>(i), true};
    }
    return {count ? 0 : -1, false};
}

std::string ABManageable::UnmatchedValue(const engine::RemoteValues& parameters, std::size_t count,
                                         const std::function<std::pair<std::string, int>(std::size_t)>& candidate) {
    for (std::size_t i = 0; i < count; ++i) {
        const std::string keyword = candidate(i).first;
        // The value is not compared here, so the text is right only after MatchIndex found no
        // match.
        if (auto it = parameters.find(keyword); it != parameters.end())
            return keyword + " is " + engine::ShortQuote(engine::WendrelRemoteConfig::Describe(it->second), 60);
    }
    return {};
}
