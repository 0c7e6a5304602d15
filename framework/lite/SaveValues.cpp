// The common stored types, compiled once (see ISaveSystem.h).
#include "framework/lite/SaveValues.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Halvorn::Lite {

// __cxa_demangle returns malloc memory, hence std::free as the deleter. If it fails, the mangled
// name is returned unchanged.
std::string detail::DemangledTypeName(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

// Explicitly instantiates both templates for one type, so callers that see only their declarations
// can link. It is variadic so that a type with a comma in its template arguments, such as
// std::map<int, int>, still arrives whole.
#define ZAN_SAVE_VALUE_TYPE(...)                                                                       \
    template __VA_ARGS__ ISaveSystem::GetValue<__VA_ARGS__>(const std::string&, __VA_ARGS__) const; \
    template void ISaveSystem::SetValue<__VA_ARGS__>(const std::string&, const __VA_ARGS__&, SaveMode, SavedToFileCallback);

ZAN_SAVE_VALUE_TYPE(bool)
ZAN_SAVE_VALUE_TYPE(int)
ZAN_SAVE_VALUE_TYPE(long long)
ZAN_SAVE_VALUE_TYPE(float)
ZAN_SAVE_VALUE_TYPE(double)
ZAN_SAVE_VALUE_TYPE(std::string)
ZAN_SAVE_VALUE_TYPE(std::vector<std::uint8_t>)
ZAN_SAVE_VALUE_TYPE(std::vector<std::string>)
ZAN_SAVE_VALUE_TYPE(std::vector<int>)
ZAN_SAVE_VALUE_TYPE(std::optional<std::string>)
ZAN_SAVE_VALUE_TYPE(std::optional<int>)

#undef ZAN_SAVE_VALUE_TYPE

}  // namespace Halvorn::Lite
