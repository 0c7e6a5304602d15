#pragma once
// Definitions of ISaveSystem::GetValue/SetValue and the value codec. Heavy
// header (JSON library): include it only in .cpp files that store types
// beyond the common ones listed in ISaveSystem.h.
//
// Value text: compact JSON of the value. Byte arrays become a JSON string of
// their Base64 text; std::optional and std::shared_ptr map "none" to null.
// C++ values carry no reference loops and no run-time type of their own, so
// no type tags are written or needed.
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/lite/ISaveSystem.h"
#include "framework/lite/SaveValueTypeName.h"
#include "platform/io/Digest.h"
#include "platform/io/Json.h"

namespace Halvorn::Lite {

template <class T>
struct SaveValueCodec {
    static engine::Json ToJson(const T& value) { return engine::Json(value); }
    static T FromJson(const engine::Json& json) { return json.get<T>(); }
};

template <>
struct SaveValueCodec<std::vector<std::uint8_t>> {
    static engine::Json ToJson(const std::vector<std::uint8_t>& bytes) {
        return engine::Digest::Base64Encode(std::string(bytes.begin(), bytes.end()));
    }
    static std::vector<std::uint8_t> FromJson(const engine::Json& json) {
        auto raw = engine::Digest::Base64Decode(json.get<std::string>());
        if (!raw) throw engine::JsonError("stored bytes are not Base64");
        return {raw->begin(), raw->end()};
    }
};

template <class U>
struct SaveValueCodec<std::optional<U>> {
    static engine::Json ToJson(const std::optional<U>& value) {
        return value ? SaveValueCodec<U>::ToJson(*value) : engine::Json(nullptr);
    }
    static std::optional<U> FromJson(const engine::Json& json) {
        if (json.is_null()) return std::nullopt;
        return SaveValueCodec<U>::FromJson(json);
    }
};

template <class U>
struct SaveValueCodec<std::shared_ptr<U>> {
    static engine::Json ToJson(const std::shared_ptr<U>& value) {
        return value ? SaveValueCodec<U>::ToJson(*value) : engine::Json(nullptr);
    }
    static std::shared_ptr<U> FromJson(const engine::Json& json) {
        if (json.is_null()) return nullptr;
        return std::make_shared<U>(SaveValueCodec<U>::FromJson(json));
    }
};

namespace detail {
template <class T> struct IsNullable : std::false_type {};
template <class U> struct IsNullable<std::optional<U>> : std::true_type {};
template <class U> struct IsNullable<std::shared_ptr<U>> : std::true_type {};

template <class T>
bool IsNone(const T& value) {
    if constexpr (IsNullable<T>::value) return !value;
    else return false;
}
}  // namespace detail

template <class T>
T ISaveSystem::GetValue(const std::string& key, T defaultValue) const {
    const std::string* text = StoredText(key);
    if (!text) return defaultValue;
    const bool noDefault = detail::IsNone(defaultValue);
    try {
        engine::Json parsed = engine::ParseJson(*text, "save value \"" + key + "\"");
        if (parsed.is_null()) {
            if (!noDefault) return defaultValue;
            throw std::runtime_error("Trying to get value of type " + SaveValueTypeName<T>() +
                                     " from save system. The saved value and default value was null");
        }
        return SaveValueCodec<T>::FromJson(parsed);
    } catch (const engine::JsonError&) {
        if (!noDefault) return defaultValue;
        throw;
    } catch (const engine::Json::exception& e) {
        // Stored JSON of another shape than T.
        if (!noDefault) return defaultValue;
        throw engine::JsonError("save value \"" + key + "\": " + e.what());
    }
}

template <class T>
void ISaveSystem::SetValue(const std::string& key, const T& value, SaveMode saveMode,
                           SavedToFileCallback savedToFileCallback) {
    StoreText(key, engine::DumpCompact(SaveValueCodec<T>::ToJson(value)), saveMode, std::move(savedToFileCallback));
}

}  // namespace Halvorn::Lite
