#pragma once
// JSON reading and writing. Heavy header: include it in .cpp files only;
// headers use platform/io/JsonFwd.h.
//
// Every document read from the data folder or the remote side goes through
// ParseJson, which refuses a text larger than its limits' bytes or nested
// deeper than their depth before parsing it: the parser and the writer
// recurse once per level, so a document nested a hundred thousand levels
// deep would overflow the stack. Authored content has limits of its own
// (Content::MaxDocumentBytes, Content::MaxDocumentDepth).
#include <nlohmann/json.hpp>
#include <cstddef>
#include <string>

#include "platform/io/JsonError.h"
#include "platform/io/JsonFwd.h"

namespace engine {

struct JsonLimits {
    std::size_t maxBytes;
    int maxDepth;  // levels of nested objects and lists; a bare value is 0
};

// The limits of the documents of the data folder and the remote side: a
// saved document is a few kilobytes and a few levels deep.
inline constexpr JsonLimits DataJsonLimits{1024 * 1024, 64};

// Parses `text`; on bad input throws JsonError "<sourceName>: bad JSON at byte N: <reason>".
// `sourceName` is what the message calls the text (usually its file path).
// A text past `limits` throws JsonError "<sourceName>: ... more than ...".
Json ParseJson(const std::string& text, const std::string& sourceName, const JsonLimits& limits = DataJsonLimits);

// Throws the JsonError ParseJson would for a text past `limits`; for
// callers that parse with another JSON type (an ordered one, say).
void CheckJsonLimits(const std::string& text, const std::string& sourceName, const JsonLimits& limits);

// One line, no spaces; invalid UTF-8 in strings is replaced rather than thrown on.
std::string DumpCompact(const Json& value);

}  // namespace engine
