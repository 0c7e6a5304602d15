#pragma once
// ABManageable: a receiver of the remote A/B parameter set.
//
// MatchIndex is the one matching rule of every receiver: walk the candidates
// in order; the first whose keyword is in the map with a value stored as an
// int equal to the candidate's value wins (a text "1" or a decimal 1.0 does
// not match 1). Without any match the first candidate is used.
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/sdk/WendrelRemoteConfig.h"

class ABManageable : public engine::Component {
public:
    virtual void Apply(const engine::RemoteValues& parameters) = 0;

    // The index of the chosen candidate (0 when none matched; -1 for an empty
    // list) and whether it matched. `candidate(i)` gives keyword and value.
    struct Match {
        int index = -1;
        bool matched = false;
    };
    static Match MatchIndex(const engine::RemoteValues& parameters, std::size_t count,
                            const std::function<std::pair<std::string, int>(std::size_t)>& candidate);
    // For candidates that matched nothing: "new_ui is \"yes\"" for the first
    // candidate keyword the map holds with a value no candidate takes, or ""
    // when the map holds none of their keywords (nothing was asked for).
    static std::string UnmatchedValue(const engine::RemoteValues& parameters, std::size_t count,
                                      const std::function<std::pair<std::string, int>(std::size_t)>& candidate);
};
