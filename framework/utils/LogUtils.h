#pragma once
// LogUtils::Log: a pass-through logger to insert into expressions.
//
//     SetState(LogUtils::LogUtils::Log(next));                 // "Intro"
//     LogUtils::LogUtils::Log(monster, "{0} has {1} HP", [](auto& m) { return m.Health(); });
//
// The line is the composite format `format` ("{0}" by default: {n} is the
// n-th argument, "{{" and "}}" are literal braces) with the arguments `item`
// followed by each getter applied to `item`. An error while formatting (a
// bad placeholder, a throwing getter) is logged as an exception instead.
// A scene object or component item is attached to the line as its context.
//
// Values are written as text by, in this order: conversion to std::string,
// a ToString(value) found next to the value's type (enums of the game give
// their names that way), the stream operator <<, or the Name() of objects
// and components.
#include <concepts>
#include <exception>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace LogUtils {

namespace detail {

template <class T>
std::string ToText(const T& value) {
    using V = std::remove_cvref_t<T>;
    if constexpr (std::is_pointer_v<V>) {
        if (!value) return "null";
        return ToText(*value);
    } else if constexpr (std::is_same_v<V, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_convertible_v<const V&, std::string>) {
        return std::string(value);
    } else if constexpr (std::is_arithmetic_v<V>) {
        std::ostringstream s;
        s << +value;
        return s.str();
    } else if constexpr (requires { { ToString(value) } -> std::convertible_to<std::string>; }) {
        return ToString(value);
    } else if constexpr (requires(std::ostream& os) { os << value; }) {
        std::ostringstream s;
        s << value;
        return s.str();
    } else if constexpr (requires { { value.Name() } -> std::convertible_to<std::string>; }) {
        return std::string(value.Name());
    } else {
        static_assert(sizeof(V) == 0, "LogUtils::Log: no way to write this type as text");
    }
}

template <class T>
const engine::SceneObject* ContextOf(const T& item) {
    using V = std::remove_cvref_t<T>;
    if constexpr (std::is_pointer_v<V>) {
        return item ? ContextOf(*item) : nullptr;
    } else if constexpr (std::is_base_of_v<engine::SceneObject, V>) {
        return &item;
    } else if constexpr (std::is_base_of_v<engine::Component, V>) {
        return &item.Object();
    } else {
        return nullptr;
    }
}

// Throws std::invalid_argument on a malformed format or a missing argument.
std::string Format(std::string_view format, const std::vector<std::string>& args);
void Write(const std::string& line, const engine::SceneObject* context);
void WriteException(const std::exception& e, const engine::SceneObject* context);

}  // namespace detail

class LogUtils {
public:
    // Returns `item` in every case (a reference for an lvalue).
    template <class T, class... Getters>
    static T Log(T&& item, std::string_view format = "{0}", Getters&&... valueGetters) {
        const engine::SceneObject* context = detail::ContextOf(item);
        try {
            std::vector<std::string> args;
            args.reserve(1 + sizeof...(Getters));
            args.push_back(detail::ToText(item));
            (args.push_back(detail::ToText(std::invoke(valueGetters, item))), ...);
            detail::Write(detail::Format(format, args), context);
        } catch (const std::exception& e) {
            detail::WriteException(e, context);
        }
        return std::forward<T>(item);
    }
};

}  // namespace LogUtils
