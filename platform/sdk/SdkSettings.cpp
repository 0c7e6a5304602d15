/*
 * Parses a JSON settings document once and answers typed lookups from it, giving the caller's
 * fallback where a value is missing or of another type. The getters go through Field, which also
 * covers the case of no document, so they work on any result of Load.
 */
#include "platform/sdk/SdkSettings.h"

#include "platform/core/Log.h"
#include "platform/io/Json.h"
#include "platform/io/Resources.h"
#include "platform/io/StorageError.h"

namespace engine {

SdkSettings SdkSettings::Load(const std::string& resourcePath) {
    SdkSettings s;
    s._path = resourcePath;
    try {
        auto text = Resources::LoadText(resourcePath);
        if (!text) return s;
        auto doc = std::make_shared<Json>(ParseJson(*text, Resources::FilePath(resourcePath)));
        // Valid JSON may still be an array or a plain number; a document such as [1, 2] has no
        // named fields and is treated as absent.
        if (!doc->is_object()) {
            Log::Warning("SDK settings \"" + resourcePath + "\" are not a JSON object; using defaults");
            return s;
        }
        // Stored only after the checks, so the earlier exits leave `_doc` null and Exists() false.
        s._doc = std::move(doc);
    } catch (const JsonError& e) {
        Log::Warning(std::string("SDK settings unreadable, using defaults: ") + e.what());
    } catch (const StorageError& e) {
        Log::Warning(std::string("SDK settings unreadable, using defaults: ") + e.what());
    }
    return s;
}

// The pointer leads into `_doc` and must not outlive it. A field holding JSON null is found, so it
// fails the getter's type check and is warned about.
const Json* SdkSettings::Field(const std::string& field) const {
    if (!_doc) return nullptr;
    auto it = _doc->find(field);
    return it == _doc->end() ? nullptr : &*it;
}

void SdkSettings::WrongType(const std::string& field, const char* expected) const {
    Log::Warning("SDK settings \"" + _path + "\": field \"" + field + "\" must be " + expected + "; using the default");
}

bool SdkSettings::Bool(const std::string& field, bool fallback) const {
    const Json* v = Field(field);
    if (!v) return fallback;
    if (!v->is_boolean()) { WrongType(field, "true or false"); return fallback; }
    return v->get<bool>();
}

double SdkSettings::Number(const std::string& field, double fallback) const {
    const Json* v = Field(field);
    if (!v) return fallback;
    if (!v->is_number()) { WrongType(field, "a number"); return fallback; }
    return v->get<double>();
}

std::string SdkSettings::String(const std::string& field, const std::string& fallback) const {
    const Json* v = Field(field);
    if (!v) return fallback;
    if (!v->is_string()) { WrongType(field, "a string"); return fallback; }
    return v->get<std::string>();
}

}  // namespace engine
