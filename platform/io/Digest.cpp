/*
 * Computes HMAC-MD5 and SHA-256 through OpenSSL and converts bytes to hex and to and from Base64.
 * The digest methods fetch an algorithm, create a context and run init, update and final in that
 * order; a failed step throws std::runtime_error with OpenSSL's reason. The encoders call nothing
 * in OpenSSL, and the decoder reports bad input by its return value instead of throwing.
 */
#include "platform/io/Digest.h"

#include <openssl/core_names.h>
#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace engine {

namespace {

// Takes the oldest queued OpenSSL error as the reason, then empties the thread's queue so that
// leftovers are not blamed on a later call.
[[noreturn]] void OpenSslFailure(const char* what) {
    unsigned long code = ERR_get_error();
    char reason[256] = "unknown error";
    if (code != 0) ERR_error_string_n(code, reason, sizeof reason);
    ERR_clear_error();
    throw std::runtime_error(std::string("Digest: ") + what + " failed: " + reason);
}

// One deleter with an overload per OpenSSL type, so each unique_ptr here calls the matching free
// function, also when a later step throws.
struct MacDeleter {
    void operator()(EVP_MAC* m) const { EVP_MAC_free(m); }
    void operator()(EVP_MAC_CTX* c) const { EVP_MAC_CTX_free(c); }
    void operator()(EVP_MD* m) const { EVP_MD_free(m); }
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};

const unsigned char* Bytes(const std::string& s) { return reinterpret_cast<const unsigned char*>(s.data()); }

}  // namespace

std::string Digest::HmacMd5(const std::string& key, const std::string& data) {
    std::unique_ptr<EVP_MAC, MacDeleter> mac(EVP_MAC_fetch(nullptr, "HMAC", nullptr));
    if (!mac) OpenSslFailure("HMAC fetch");
    std::unique_ptr<EVP_MAC_CTX, MacDeleter> ctx(EVP_MAC_CTX_new(mac.get()));
    if (!ctx) OpenSslFailure("HMAC context");

    // A writable array, because the OSSL_PARAM constructor takes a non-const char pointer. The
    // length 0 below makes OpenSSL measure the string itself.
    char digestName[] = "MD5";
    OSSL_PARAM params[] = {OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digestName, 0),
                           OSSL_PARAM_construct_end()};
    // A null key means "keep the previous key" to OpenSSL, so an empty key
    // still needs a valid pointer.
    static const unsigned char emptyKey[1] = {0};
    const unsigned char* keyBytes = key.empty() ? emptyKey : Bytes(key);
    if (EVP_MAC_init(ctx.get(), keyBytes, key.size(), params) != 1) OpenSslFailure("HMAC-MD5 init");
    if (EVP_MAC_update(ctx.get(), Bytes(data), data.size()) != 1) OpenSslFailure("HMAC-MD5 update");

    unsigned char out[EVP_MAX_MD_SIZE];
    size_t length = 0;
    if (EVP_MAC_final(ctx.get(), out, &length, sizeof out) != 1) OpenSslFailure("HMAC-MD5 final");
    return std::string(reinterpret_cast<const char*>(out), length);
}

std::string Digest::HmacMd5Base64(const std::string& key, const std::string& data) {
    return Base64Encode(HmacMd5(key, data));
}

std::string Digest::Sha256Hex(const std::string& data) {
    std::unique_ptr<EVP_MD, MacDeleter> md(EVP_MD_fetch(nullptr, "SHA256", nullptr));
    if (!md) OpenSslFailure("SHA-256 fetch");
    std::unique_ptr<EVP_MD_CTX, MacDeleter> ctx(EVP_MD_CTX_new());
    if (!ctx) OpenSslFailure("SHA-256 context");
    if (EVP_DigestInit_ex2(ctx.get(), md.get(), nullptr) != 1) OpenSslFailure("SHA-256 init");
    if (EVP_DigestUpdate(ctx.get(), data.data(), data.size()) != 1) OpenSslFailure("SHA-256 update");
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(ctx.get(), out, &length) != 1) OpenSslFailure("SHA-256 final");
    return HexEncode(std::string(reinterpret_cast<const char*>(out), length));
}

std::string Digest::HexEncode(const std::string& bytes, bool upperCase) {
    const char* digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    // Unsigned, so that bytes from 0x80 up do not become negative indexes. 0xAF gives digits 10
    // and 15, "af".
    for (unsigned char b : bytes) {
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 0x0f]);
    }
    return out;
}

namespace {
constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Inverse of Alphabet: the value is the character's position there. Returns -1 for any other
// character, '=' included.
int SextetOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}
}  // namespace

std::string Digest::Base64Encode(const std::string& bytes) {
    std::string out;
    // Rounds up to whole groups of three: 16 bytes give 18 / 3 * 4 = 24 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    // The inner cast stops sign extension, which would set the upper bits of the combined value
    // for bytes from 0x80 up.
    auto at = [&](std::size_t k) { return static_cast<unsigned>(static_cast<unsigned char>(bytes[k])); };
    for (; i + 3 <= bytes.size(); i += 3) {
        // "Man" is 0x4D616E, which splits into 19, 22, 5 and 46: "TWFu".
        unsigned v = at(i) << 16 | at(i + 1) << 8 | at(i + 2);
        out += {Alphabet[v >> 18], Alphabet[(v >> 12) & 63], Alphabet[(v >> 6) & 63], Alphabet[v & 63]};
    }
    std::size_t rest = bytes.size() - i;
    // One byte fills two characters, the second padded with zero bits: "M" gives 19 and 16,
    // "TQ==".
    if (rest == 1) {
        unsigned v = at(i) << 16;
        out += {Alphabet[v >> 18], Alphabet[(v >> 12) & 63], '=', '='};
    } else if (rest == 2) {
        unsigned v = at(i) << 16 | at(i + 1) << 8;
        out += {Alphabet[v >> 18], Alphabet[(v >> 12) & 63], Alphabet[(v >> 6) & 63], '='};
    }
    return out;
}

// Empty text decodes to an empty string, not nullopt.
std::optional<std::string> Digest::Base64Decode(const std::string& text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int padding = 0;
        // Padding counts only in the last group. In "ab=c" the last character is not '=', so
        // padding stays 0 and the '=' is refused below.
        if (last && text[i + 3] == '=') padding = text[i + 2] == '=' ? 2 : 1;
        unsigned v = 0;
        for (int k = 0; k < 4; ++k) {
            // Padding positions add zero bits, keeping the bytes in place: "TQ==" gives 0x4D0000,
            // and only the top byte, "M", is output.
            int s = k >= 4 - padding ? 0 : SextetOf(text[i + k]);
            if (s < 0) return std::nullopt;  // includes '=' anywhere but at the end
            v = v << 6 | static_cast<unsigned>(s);
        }
        out.push_back(static_cast<char>(v >> 16));
        if (padding < 2) out.push_back(static_cast<char>((v >> 8) & 0xff));
        if (padding < 1) out.push_back(static_cast<char>(v & 0xff));
    }
    return out;
}

}  // namespace engine
