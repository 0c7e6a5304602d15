/*
 * Supplies the digest key from the settings document and caches the outcome for the process.
 * HashKey loads on first call; a failed load is cached too, so its error is not logged again at
 * each save. Reload drops the cache and OverrideHashKey fills it directly.
 */
#include "framework/lite/SaveSystemSettings.h"

#include "platform/core/Log.h"
#include "platform/io/Json.h"
#include "platform/io/Resources.h"
#include "platform/io/StorageError.h"

namespace Halvorn::Lite {

namespace {
// Kept apart from key, because an empty key is also a finished result.
bool loaded = false;
std::optional<std::string> key;
}  // namespace

const std::optional<std::string>& SaveSystemSettings::HashKey() {
    if (!loaded) {
        key = Load();
        loaded = true;
    }
    return key;
}

void SaveSystemSettings::Reload() {
    loaded = false;
    key.reset();
}

void SaveSystemSettings::OverrideHashKey(std::optional<std::string> k) {
    key = std::move(k);
    loaded = true;
}

std::optional<std::string> SaveSystemSettings::Load() {
    const std::string problem = std::string("HALVORN LITE: Save store settings \"") + ResourcePath + "\" ";
    try {
        auto text = engine::Resources::LoadText(ResourcePath);
        if (!text) {
            engine::Log::Error(problem + "are missing; save digests cannot be checked or written");
            return std::nullopt;
        }
        engine::Json doc = engine::ParseJson(*text, engine::Resources::FilePath(ResourcePath));
        // A document that is not an object gets end(), so it shares the error of a missing
        // "hashKey", and the test below checks for end() before reading the value.
        auto it = doc.is_object() ? doc.find("hashKey") : doc.end();
        if (it == doc.end() || !it->is_number_integer() || it->get<long long>() <= 0) {
            engine::Log::Error(problem + "need \"hashKey\" as a positive integer; save digests cannot be checked or written");
            return std::nullopt;
        }
        return std::to_string(it->get<long long>());
    } catch (const engine::JsonError& e) {
        engine::Log::Error(problem + "cannot be read: " + e.what());
    } catch (const engine::StorageError& e) {
        engine::Log::Error(problem + "cannot be read: " + e.what());
    }
    return std::nullopt;
}

}  // namespace Halvorn::Lite
