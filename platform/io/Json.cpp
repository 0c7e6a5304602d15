#include "platform/io/Json.h"

namespace engine {

Json ParseJson(const std::string& text, const std::string& sourceName) {
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& e) {
        throw JsonError(sourceName + ": bad JSON at byte " + std::to_string(e.byte) + ": " + e.what());
    } catch (const Json::exception& e) {
        throw JsonError(sourceName + ": bad JSON: " + e.what());
    }
}

std::string DumpCompact(const Json& value) {
    // Replacing broken UTF-8 keeps a save from failing over one bad string.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine
