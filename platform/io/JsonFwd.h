#pragma once
// For headers: names engine::Json without pulling in the whole library.
// Include platform/io/Json.h in .cpp files that use it.
#include <nlohmann/json_fwd.hpp>

namespace engine {
using Json = nlohmann::json;
}  // namespace engine
