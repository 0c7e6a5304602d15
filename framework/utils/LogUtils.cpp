/*
 * Expands a composite format in one left-to-right pass over arguments already turned into text,
 * and hands finished lines to the engine log. Format throws on bad input; the Log template catches
 * that and passes it to WriteException, so the caller still gets its item back.
 */
#include "framework/utils/LogUtils.h"

#include <cctype>
#include <stdexcept>

#include "platform/core/Log.h"

namespace LogUtils::detail {

std::string Format(std::string_view format, const std::vector<std::string>& args) {
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        // The brace that ends a placeholder is consumed further down, so one met here has to be
        // doubled.
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            throw std::invalid_argument("log format is malformed");
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        std::size_t close = format.find('}', i);
        if (close == std::string_view::npos) throw std::invalid_argument("log format is malformed");
        std::string_view body = format.substr(i + 1, close - i - 1);
        // Alignment and format parts ("{0,5:F2}") are not supported: index only.
        if (body.empty()) throw std::invalid_argument("log format is malformed");
        std::size_t index = 0;
        for (char d : body) {
            if (!std::isdigit(static_cast<unsigned char>(d)))
                throw std::invalid_argument("log format is malformed");
            index = index * 10 + static_cast<std::size_t>(d - '0');
            // Stopping early keeps a long digit run from overflowing: with 2 arguments, "{123}"
            // stops at 12 and is rejected below.
            if (index > args.size()) break;
        }
        if (index >= args.size())
            throw std::invalid_argument("log format names a missing argument");
        // The text is not scanned again, so braces inside an argument stay literal.
        out += args[index];
        i = close;
    }
    return out;
}

void Write(const std::string& line, const engine::SceneObject* context) { engine::Log::Info(line, context); }

void WriteException(const std::exception& e, const engine::SceneObject* context) {
    engine::Log::Error(std::string("Exception: ") + e.what(), context);
}

}  // namespace LogUtils::detail
