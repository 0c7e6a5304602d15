#pragma once
// AnalyticsSettings: authored analytics configuration, the settings document
// "Halvorn/AnalyticsSettings":
//   {"_gameAnalyticsIosGameKey": "...", "_gameAnalyticsIosSecretKey": "...",
//    "_gameAnalyticsAndroidGameKey": "...", "_gameAnalyticsAndroidSecretKey": "...",
//    "_facebookAppId": "...", "_loggingEnabled": false}
// Every field is optional. "ignore" marks a key as not configured. The keys
// are secrets: nothing here logs them.
#include <memory>
#include <optional>
#include <string>

#include "services/analytics/RuntimePlatform.h"

namespace Halvorn::Analytics {

class AnalyticsSettings {
public:
    static constexpr const char* ResourcePath = "Halvorn/AnalyticsSettings";
    static constexpr const char* NotConfigured = "ignore";

    // Every build asks for the Android keys: that is the shipped platform,
    // and desktop builds report like it so they exercise the same set-up.
    static constexpr RuntimePlatform BuildPlatform = RuntimePlatform::Android;

    AnalyticsSettings() = default;  // the defaults of a new object: no keys, no logging

    // The loaded settings, loaded on first use. A missing document logs
    // "HALVORN ANALYTICS: There's no analytics settings. Creating a new one."
    // (whatever the logging switch says) and gives the defaults, unsaved.
    static const AnalyticsSettings& Instance();
    // Forgets the loaded object (tests, content reloads).
    static void ResetInstance();
    // Reads a document's text; fields of the wrong type are logged and left
    // at their defaults; text that is not a JSON object gives the defaults.
    static AnalyticsSettings FromJson(const std::string& text, const std::string& sourceName);

    // The key for `platform` unless it is "ignore"; "" for "ignore" and for
    // platforms without keys.
    std::string GetGameKey(RuntimePlatform platform) const;
    std::string GetSecretKey(RuntimePlatform platform) const;
    const std::optional<std::string>& FacebookAppId() const { return _facebookAppId; }
    bool LoggingEnabled() const { return _loggingEnabled; }

private:
    static std::string Configured(const std::string& key);

    std::string _gameAnalyticsIosGameKey = NotConfigured;
    std::string _gameAnalyticsIosSecretKey = NotConfigured;
    std::string _gameAnalyticsAndroidGameKey = NotConfigured;
    std::string _gameAnalyticsAndroidSecretKey = NotConfigured;
    std::optional<std::string> _facebookAppId;
    bool _loggingEnabled = false;
    static std::unique_ptr<AnalyticsSettings> _instance;
};

}  // namespace Halvorn::Analytics
