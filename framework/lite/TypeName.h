#pragma once
// The readable, namespace-qualified name of a type ("Halvorn::Lite::ISaveSystem"),
// for log lines that name a type.
#include <string>
#include <typeinfo>

namespace Halvorn::Lite {

std::string DemangledName(const std::type_info& type);

template <class T>
std::string FullTypeName() {
    return DemangledName(typeid(T));
}

}  // namespace Halvorn::Lite
