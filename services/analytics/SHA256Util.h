#pragma once
#include <string>

namespace Halvorn::Analytics {

struct SHA256Util {
    // SHA-256 of the UTF-8 bytes of `value`: 64 lower-case hexadecimal digits.
    static std::string Hash(const std::string& value);
};

}  // namespace Halvorn::Analytics
