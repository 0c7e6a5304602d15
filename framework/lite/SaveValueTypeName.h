#pragma once
// Readable names of stored types, for error texts.
#include <cstdint>
#include <memory>
#include <optional>
#include <typeinfo>
#include <string>
#include <vector>

namespace Halvorn::Lite {

namespace detail {
// The compiler's demangled name of a type (fallback for types not named below).
std::string DemangledTypeName(const char* mangled);

template <class T> struct TypeNameOf {
    static std::string Get() { return DemangledTypeName(typeid(T).name()); }
};
template <> struct TypeNameOf<std::string> {
    static std::string Get() { return "std::string"; }
};
template <class U> struct TypeNameOf<std::optional<U>> {
    static std::string Get() { return "std::optional<" + TypeNameOf<U>::Get() + ">"; }
};
template <class U> struct TypeNameOf<std::shared_ptr<U>> {
    static std::string Get() { return "std::shared_ptr<" + TypeNameOf<U>::Get() + ">"; }
};
template <class U> struct TypeNameOf<std::vector<U>> {
    static std::string Get() { return "std::vector<" + TypeNameOf<U>::Get() + ">"; }
};
}  // namespace detail

template <class T>
std::string SaveValueTypeName() {
    return detail::TypeNameOf<T>::Get();
}

}  // namespace Halvorn::Lite
