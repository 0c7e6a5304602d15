#pragma once
// WendrelRemoteConfig: the publisher SDK's remote parameters, here over a
// local document: "<data folder>/settings/remote.json", one JSON object of
// parameter name -> value. The browser build reads "settings/remote.json"
// beside the page instead, from the page's server.
//
//   - SetDefaultValues: values that stand in for parameters the remote side
//     does not supply; they keep the type they were given.
//   - FetchValues: reads the document and calls back exactly once, on the
//     next frame (at once when no engine runs). On success the document's
//     values are merged over the defaults and kept as the cached answer
//     ("<data folder>/settings/remote.cache.json"). When the document is
//     missing or broken, the values are the cached answer merged over the
//     defaults, or the defaults alone, and the log says which.
//   - Values: whole JSON numbers arrive as int (so they match whole-number
//     candidates), other numbers as double, booleans as bool, texts as text;
//     anything else (lists, objects, null) as its JSON text.
//   - GetValuesDictionary: the merged map; none before the first fetch has
//     called back.
// Defaults and values last for one engine: a new engine starts with none.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

using RemoteValue = std::variant<int, double, bool, std::string>;
using RemoteValues = std::map<std::string, RemoteValue>;

class WendrelRemoteConfig {
public:
    static constexpr const char* DocumentName = "remote.json";
    static constexpr const char* CacheName = "remote.cache.json";
    // The browser build's document, relative to the page's address.
    static constexpr const char* PageDocument = "settings/remote.json";

    static void SetDefaultValues(const RemoteValues& defaults);
    static void FetchValues(std::function<void()> callback);
    static std::optional<RemoteValues> GetValuesDictionary();

    // "<data folder>/settings".
    static std::string SettingsFolder();
    static std::string Describe(const RemoteValue& value);  // "1", "1.5", "true", "\"text\""
};

}  // namespace engine
