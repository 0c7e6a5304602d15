#include "platform/io/Json.h"

#include "platform/core/Log.h"

namespace engine {

void CheckJsonLimits(const std::string& text, const std::string& sourceName, const JsonLimits& limits) {
    if (text.size() > limits.maxBytes)
        throw JsonError(sourceName + ": " + std::to_string(text.size()) + " bytes, more than the " +
                        std::to_string(limits.maxBytes) + " a document may have");
    // Counts the nesting outside strings; the parser finds every other fault.
    int depth = 0;
    bool inString = false, escaped = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limits.maxDepth)
                throw JsonError(sourceName + ": nested more than " + std::to_string(limits.maxDepth) +
                                " levels deep (at byte " + std::to_string(i) + ")");
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
}

Json ParseJson(const std::string& text, const std::string& sourceName, const JsonLimits& limits) {
    CheckJsonLimits(text, sourceName, limits);
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& e) {
        // The parser quotes the token it stopped at, which may be the whole
        // text: the message keeps only its start.
        throw JsonError(sourceName + ": bad JSON at byte " + std::to_string(e.byte) + ": " + ShortQuote(e.what()));
    } catch (const Json::exception& e) {
        throw JsonError(sourceName + ": bad JSON: " + ShortQuote(e.what()));
    }
}

std::string DumpCompact(const Json& value) {
    // Replacing broken UTF-8 keeps a save from failing over one bad string.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine
