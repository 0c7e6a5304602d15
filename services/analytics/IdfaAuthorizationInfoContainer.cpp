/*
 * Loads the tracking-prompt text and the ad network ids once and keeps them in the shared
 * _instance. Instance fills a fresh object of defaults from the document and publishes it whatever
 * the outcome, so callers get a usable object even when the document is missing or unreadable.
 */
#include "services/analytics/IdfaAuthorizationInfoContainer.h"

#include "platform/core/Log.h"
#include "platform/io/Json.h"
#include "platform/io/Resources.h"
#include "platform/io/StorageError.h"

namespace Halvorn::Analytics {

std::unique_ptr<IdfaAuthorizationInfoContainer> IdfaAuthorizationInfoContainer::_instance;

const IdfaAuthorizationInfoContainer& IdfaAuthorizationInfoContainer::Instance() {
    if (_instance) return *_instance;
    auto made = std::make_unique<IdfaAuthorizationInfoContainer>();
    try {
        auto text = engine::Resources::LoadText(ResourcePath);
        if (!text) {
            engine::Log::Warning("HALVORN ANALYTICS: There's no Idfa authorization info container. Creating a new one.");
        } else {
            engine::Json doc = engine::ParseJson(*text, engine::Resources::FilePath(ResourcePath));
            // A missing field or one of another type is skipped without a log entry, and the
            // default stays.
            if (auto it = doc.find("_userTrackingUsageDescription"); it != doc.end() && it->is_string())
                made->_userTrackingUsageDescription = it->get<std::string>();
            if (auto it = doc.find("_skadNetworkIds"); it != doc.end() && it->is_array()) {
                // The document's list replaces the default ids instead of extending them: ["a", 5,
                // "b"] gives a and b, and an empty array leaves no ids.
                made->_skadNetworkIds.clear();
                for (auto& id : *it)
                    if (id.is_string()) made->_skadNetworkIds.push_back(id.get<std::string>());
            }
        }
    } catch (const engine::JsonError& e) {
        engine::Log::Error(std::string("HALVORN ANALYTICS: Idfa authorization info unreadable, using defaults: ") + e.what());
    } catch (const engine::StorageError& e) {
        engine::Log::Error(std::string("HALVORN ANALYTICS: Idfa authorization info unreadable, using defaults: ") + e.what());
    }
    // Also reached after a caught error, so a failed load is not repeated until ResetInstance.
    _instance = std::move(made);
    return *_instance;
}

void IdfaAuthorizationInfoContainer::ResetInstance() { _instance.reset(); }

}  // namespace Halvorn::Analytics
