#pragma once
// JSON reading and writing. Heavy header: include it in .cpp files only;
// headers use platform/io/JsonFwd.h.
#include <nlohmann/json.hpp>
#include <string>

#include "platform/io/JsonError.h"
#include "platform/io/JsonFwd.h"

namespace engine {

// Parses `text`; on bad input throws JsonError "<sourceName>: bad JSON at byte N: <reason>".
// `sourceName` is what the message calls the text (usually its file path).
Json ParseJson(const std::string& text, const std::string& sourceName);

// One line, no spaces; invalid UTF-8 in strings is replaced rather than thrown on.
std::string DumpCompact(const Json& value);

}  // namespace engine
