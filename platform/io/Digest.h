#pragma once
// Digests and Base64. Byte strings are carried in std::string; nothing here
// cares about text encoding.
#include <optional>
#include <string>

namespace engine {

class Digest {
public:
    // HMAC-MD5 of `data` under `key`: the 16 raw bytes.
    static std::string HmacMd5(const std::string& key, const std::string& data);
    // The same, as standard padded Base64 (24 characters).
    static std::string HmacMd5Base64(const std::string& key, const std::string& data);
    // HMAC-SHA-256 of `data` under `key`: the 32 raw bytes.
    static std::string HmacSha256(const std::string& key, const std::string& data);
    // SHA-256 of `data` as 64 lower-case hexadecimal digits.
    static std::string Sha256Hex(const std::string& data);

    // Hexadecimal digits of `bytes`, two per byte.
    static std::string HexEncode(const std::string& bytes, bool upperCase = false);
    // Standard alphabet with '=' padding, no line breaks.
    static std::string Base64Encode(const std::string& bytes);
    // Accepts only the form Base64Encode makes (no whitespace, padding
    // required); anything else gives nullopt, since stored digests may be damaged.
    static std::optional<std::string> Base64Decode(const std::string& text);
};

}  // namespace engine
