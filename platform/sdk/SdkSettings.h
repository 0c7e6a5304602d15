#pragma once
// SdkSettings: a settings document of the SDK stand-ins ("Sdk/AdSimulator",
// "Sdk/WendrelMax", ...), read with defaults. A missing document gives every
// default silently; an unreadable document or a field of the wrong type is
// logged as a warning (naming the document and the field) and gives the
// default, so a bad setting never stops the game. Values are never logged:
// some are secrets (SDK keys, ad unit ids).
#include <memory>
#include <string>

#include "platform/io/JsonFwd.h"

namespace engine {

class SdkSettings {
public:
    static SdkSettings Load(const std::string& resourcePath);

    bool Exists() const { return static_cast<bool>(_doc); }
    bool Bool(const std::string& field, bool fallback) const;
    double Number(const std::string& field, double fallback) const;
    std::string String(const std::string& field, const std::string& fallback) const;

private:
    const Json* Field(const std::string& field) const;
    void WrongType(const std::string& field, const char* expected) const;

    std::string _path;
    std::shared_ptr<const Json> _doc;  // null: no (readable) document
};

}  // namespace engine
