/*
 * Loads the analytics configuration once and hands out the keys for a platform. Instance reads the
 * document, passes its text to FromJson and keeps the result in the shared _instance, which later
 * calls return without reading again. FromJson starts from an object of defaults and overwrites it
 * field by field, so one bad field costs only itself. The key getters pass the stored text through
 * Configured, which turns the marker for an unset key into an empty string.
 */
#include "services/analytics/AnalyticsSettings.h"

#include "platform/core/Log.h"
#include "platform/io/Json.h"
#include "platform/io/Resources.h"
#include "platform/io/StorageError.h"

namespace Halvorn::Analytics {

std::unique_ptr<AnalyticsSettings> AnalyticsSettings::_instance;

const AnalyticsSettings& AnalyticsSettings::Instance() {
    if (_instance) return *_instance;
    std::optional<std::string> text;
    try {
        text = engine::Resources::LoadText(ResourcePath);
    } catch (const engine::StorageError& e) {
        // After a failed read text stays empty, so the code below also logs the missing-document
        // warning and keeps the defaults. The read is not tried again until ResetInstance is
        // called.
        engine::Log::Error(std::string("HALVORN ANALYTICS: Analytics settings cannot be read: ") + e.what());
    }
    if (text) {
        _instance = std::make_unique<AnalyticsSettings>(FromJson(*text, engine::Resources::FilePath(ResourcePath)));
    } else {
        engine::Log::Warning("HALVORN ANALYTICS: There's no analytics settings. Creating a new one.");
        _instance = std::make_unique<AnalyticsSettings>();
    }
    return *_instance;
}

// References obtained from Instance dangle after this, so callers must fetch the settings again.
void AnalyticsSettings::ResetInstance() { _instance.reset(); }

AnalyticsSettings AnalyticsSettings::FromJson(const std::string& text, const std::string& sourceName) {
    AnalyticsSettings s;
    engine::Json doc;
    try {
        doc = engine::ParseJson(text, sourceName);
    } catch (const engine::JsonError& e) {
        engine::Log::Error(std::string("HALVORN ANALYTICS: Analytics settings unreadable, using defaults: ") + e.what());
        return s;
    }
    if (!doc.is_object()) {
        engine::Log::Error("HALVORN ANALYTICS: Analytics settings " + sourceName + " are not a JSON object, using defaults");
        return s;
    }
    // Logs the field's name and the expected type but not the value found, which may be a secret
    // key.
    auto wrongType = [&](const char* field, const char* expected) {
        engine::Log::Error("HALVORN ANALYTICS: " + sourceName + ": field \"" + field + "\" must be " + expected +
                           "; using its default");
    };
    auto readString = [&](const char* field, std::string& into) {
        auto it = doc.find(field);
        if (it == doc.end()) return;
        if (it->is_string()) into = it->get<std::string>();
        else wrongType(field, "a string");
    };
    readString("_gameAnalyticsIosGameKey", s._gameAnalyticsIosGameKey);
    readString("_gameAnalyticsIosSecretKey", s._gameAnalyticsIosSecretKey);
    readString("_gameAnalyticsAndroidGameKey", s._gameAnalyticsAndroidGameKey);
    readString("_gameAnalyticsAndroidSecretKey", s._gameAnalyticsAndroidSecretKey);
    // An explicit null counts as absent here and leaves the app id unset without an error, whereas
    // a null in a field read by readString is logged as a wrong type.
    if (auto it = doc.find("_facebookAppId"); it != doc.end() && !it->is_null()) {
        if (it->is_string()) s._facebookAppId = it->get<std::string>();
        else wrongType("_facebookAppId", "a string");
    }
    if (auto it = doc.find("_loggingEnabled"); it != doc.end()) {
        if (it->is_boolean()) s._loggingEnabled = it->get<bool>();
        else wrongType("_loggingEnabled", "true or false");
    }
    return s;
}

// The match is exact: "ignore" gives an empty string, while "Ignore" would be returned as a key.
std::string AnalyticsSettings::Configured(const std::string& key) { return key == NotConfigured ? std::string() : key; }

std::string AnalyticsSettings::GetGameKey(RuntimePlatform platform) const {
    switch (platform) {
        case RuntimePlatform::Android: return Configured(_gameAnalyticsAndroidGameKey);
        case RuntimePlatform::IPhone: return Configured(_gameAnalyticsIosGameKey);
        default: return {};
    }
}

std::string AnalyticsSettings::GetSecretKey(RuntimePlatform platform) const {
    switch (platform) {
        case RuntimePlatform::Android: return Configured(_gameAnalyticsAndroidSecretKey);
        case RuntimePlatform::IPhone: return Configured(_gameAnalyticsIosSecretKey);
        default: return {};
    }
}

}  // namespace Halvorn::Analytics
