#pragma once
// SaveSystemSettings: authored configuration of the JSON save stores, read
// from the settings document "Halvorn/SaveSystemSettings":
//     {"hashKey": 1234567}
// `hashKey` is the positive integer whose decimal text keys the stores'
// HMAC digests; every store uses the same one. It is configuration rather
// than a constant in code so a build can change it without a code change.
#include <optional>
#include <string>

namespace Halvorn::Lite {

class SaveSystemSettings {
public:
    static constexpr const char* ResourcePath = "Halvorn/SaveSystemSettings";

    // The digest key as decimal ASCII text, or nullopt when the document is
    // missing or its "hashKey" is not a positive integer (an error is logged
    // once; stores then cannot verify or write digests). Loaded on first use.
    static const std::optional<std::string>& HashKey();
    // Forgets the loaded settings (tests, content reloads).
    static void Reload();
    // Uses `key` instead of the document until Reload (tests, tools).
    static void OverrideHashKey(std::optional<std::string> key);

private:
    static std::optional<std::string> Load();
};

}  // namespace Halvorn::Lite
