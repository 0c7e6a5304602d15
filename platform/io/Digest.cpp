/*
 * Computes MD5 and SHA-256 digests, HMACs over them, and the hexadecimal and Base64 text forms of
 * raw bytes. Both hashes pass their message through EachPaddedBlock, which cuts it into 64-byte
 * blocks and calls their compression step for each, and that step updates the running words in h.
 * Hmac takes either hash as a parameter and runs it over a padded key and the data. Nothing is
 * kept between calls, so every result depends on the arguments alone.
 */
#include "platform/io/Digest.h"

#include <array>
#include <cstdint>
#include <cstring>

// MD5 (RFC 1321), SHA-256 (FIPS 180-4) and HMAC (RFC 2104), written out
// here rather than taken from a crypto library: the game digests a few
// small files, and a whole library mapped into every run cost megabytes of
// memory and start-up time for it.

namespace engine {

namespace {

using Block = std::array<std::uint8_t, 64>;

// For both rotations n must stay between 1 and 31, since shifting a 32-bit value by 32 is
// undefined. The amounts used here run from 2 to 25.
std::uint32_t RotateLeft(std::uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }
std::uint32_t RotateRight(std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

// The message padded to whole 64-byte blocks, its bit length last (little-
// or big-endian), each block handed to `compress`.
template <class F>
void EachPaddedBlock(const std::string& data, bool bigEndianLength, F&& compress) {
    // The length counts the message alone, in bits and without padding: 3 bytes give 24.
    const std::uint64_t bits = static_cast<std::uint64_t>(data.size()) * 8;
    std::size_t i = 0;
    Block block{};
    // Only whole blocks are handled here. A message of exactly 64 bytes leaves a rest of 0 and
    // still gets a further block that holds just the padding.
    for (; i + 64 <= data.size(); i += 64) {
        std::memcpy(block.data(), data.data() + i, 64);
        compress(block);
    }
    const std::size_t rest = data.size() - i;
    // Clears what the last whole block left behind, since the bytes between the 0x80 mark and the
    // length must be zero.
    block.fill(0);
    std::memcpy(block.data(), data.data() + i, rest);
    block[rest] = 0x80;
    // The length needs bytes 56 to 63. With a rest of 55 the mark sits at byte 55 and everything
    // fits; with 56 the mark already takes byte 56, so this block goes out without a length and an
    // empty one follows to carry it.
    if (rest >= 56) {
        compress(block);
        block.fill(0);
    }
    // Byte k of the length, lowest first, goes to 56 + k for MD5 and to 63 - k for SHA-256. For 24
    // bits, the value 24 lands in byte 56 or byte 63.
    for (int k = 0; k < 8; ++k)
        block[static_cast<std::size_t>(bigEndianLength ? 63 - k : 56 + k)] = static_cast<std::uint8_t>(bits >> (8 * k));
    compress(block);
}

// Returns the 16 raw bytes. The lambda holds h by reference, so each block builds on the result of
// the one before.
std::string Md5(const std::string& data) {
    static constexpr std::uint32_t K[64] = {
        0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
        0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
        0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
        0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
        0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
        0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
        0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
        0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
    static constexpr int R[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                                  5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                                  4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                                  6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};
    std::uint32_t h[4] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    EachPaddedBlock(data, false, [&](const Block& b) {
        // MD5 reads its words lowest byte first, whatever the byte order of the machine.
        std::uint32_t m[16];
        for (int i = 0; i < 16; ++i)
            m[i] = static_cast<std::uint32_t>(b[4 * i]) | static_cast<std::uint32_t>(b[4 * i + 1]) << 8 |
                   static_cast<std::uint32_t>(b[4 * i + 2]) << 16 | static_cast<std::uint32_t>(b[4 * i + 3]) << 24;
        std::uint32_t a = h[0], bb = h[1], c = h[2], d = h[3];
        for (int i = 0; i < 64; ++i) {
            std::uint32_t f;
            int g;
            // Each group of 16 steps has its own mixing function and its own order of message
            // words. The second group starts with word (5 * 16 + 1) % 16 = 1, the third with (3 *
            // 32 + 5) % 16 = 5 and the fourth with word 0.
            if (i < 16) {
                f = (bb & c) | (~bb & d);
                g = i;
            } else if (i < 32) {
                f = (d & bb) | (~d & c);
                g = (5 * i + 1) % 16;
            } else if (i < 48) {
                f = bb ^ c ^ d;
                g = (3 * i + 5) % 16;
            } else {
                f = c ^ (bb | ~d);
                g = (7 * i) % 16;
            }
            // The four words move along by one place. The order counts: c must take the old bb
            // before bb changes, and the old d waits in next because a is still needed for the
            // sum.
            const std::uint32_t next = d;
            d = c;
            c = bb;
            bb = bb + RotateLeft(a + f + K[i] + m[g], R[i]);
            a = next;
        }
        h[0] += a;
        h[1] += bb;
        h[2] += c;
        h[3] += d;
    });
    std::string out(16, '\0');
    // Words go out lowest byte first: 0x67452301 would become 01 23 45 67.
    for (int i = 0; i < 16; ++i) out[static_cast<std::size_t>(i)] = static_cast<char>(h[i / 4] >> (8 * (i % 4)));
    return out;
}

// Returns the 32 raw bytes. Unlike MD5, it reads its words, writes its length and gives its result
// highest byte first.
std::string Sha256(const std::string& data) {
    static constexpr std::uint32_t K[64] = {
        0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
        0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
        0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
        0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
        0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
        0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
        0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
        0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};
    std::uint32_t h[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                          0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    EachPaddedBlock(data, true, [&](const Block& b) {
        std::uint32_t w[64];
        for (int i = 0; i < 16; ++i)
            w[i] = static_cast<std::uint32_t>(b[4 * i]) << 24 | static_cast<std::uint32_t>(b[4 * i + 1]) << 16 |
                   static_cast<std::uint32_t>(b[4 * i + 2]) << 8 | static_cast<std::uint32_t>(b[4 * i + 3]);
        // Stretches the 16 message words to 64. Each new word needs those 2, 7, 15 and 16 places
        // back, so they must be filled in ascending order.
        for (int i = 16; i < 64; ++i) {
            const std::uint32_t s0 = RotateRight(w[i - 15], 7) ^ RotateRight(w[i - 15], 18) ^ (w[i - 15] >> 3);
            const std::uint32_t s1 = RotateRight(w[i - 2], 17) ^ RotateRight(w[i - 2], 19) ^ (w[i - 2] >> 10);
            w[i] = w[i - 16] + s0 + w[i - 7] + s1;
        }
        // The rounds work on a copy, because the values in h from before the block are added to
        // the outcome at the end.
        std::uint32_t v[8];
        std::memcpy(v, h, sizeof v);
        for (int i = 0; i < 64; ++i) {
            const std::uint32_t s1 = RotateRight(v[4], 6) ^ RotateRight(v[4], 11) ^ RotateRight(v[4], 25);
            const std::uint32_t ch = (v[4] & v[5]) ^ (~v[4] & v[6]);
            const std::uint32_t t1 = v[7] + s1 + ch + K[i] + w[i];
            const std::uint32_t s0 = RotateRight(v[0], 2) ^ RotateRight(v[0], 13) ^ RotateRight(v[0], 22);
            const std::uint32_t maj = (v[0] & v[1]) ^ (v[0] & v[2]) ^ (v[1] & v[2]);
            const std::uint32_t t2 = s0 + maj;
            // Shifts the eight words up by one place; the ranges overlap, hence memmove. What was
            // v[3] now stands in v[4] and receives t1, and v[0] is written anew. Both sums were
            // taken before the shift, while the indexes still meant the old places.
            std::memmove(v + 1, v, 7 * sizeof(std::uint32_t));
            v[4] += t1;
            v[0] = t1 + t2;
        }
        for (int i = 0; i < 8; ++i) h[i] += v[i];
    });
    std::string out(32, '\0');
    // For i = 5 this takes word 1 shifted right by 16, its second highest byte.
    for (int i = 0; i < 32; ++i) out[static_cast<std::size_t>(i)] = static_cast<char>(h[i / 4] >> (24 - 8 * (i % 4)));
    return out;
}

// HMAC over a hash with 64-byte blocks.
template <class Hash>
std::string Hmac(Hash hash, const std::string& key, const std::string& data) {
    // A key longer than one block is replaced by its digest, while one of exactly 64 bytes is used
    // as it is. Shorter keys, digests included, are then filled up with zero bytes to 64.
    std::string k = key.size() > 64 ? hash(key) : key;
    k.resize(64, '\0');
    std::string inner(64, '\0'), outer(64, '\0');
    for (std::size_t i = 0; i < 64; ++i) {
        inner[i] = static_cast<char>(k[i] ^ 0x36);
        outer[i] = static_cast<char>(k[i] ^ 0x5c);
    }
    // The inner digest goes in as raw bytes; passing its hexadecimal form would give a different
    // HMAC.
    return hash(outer + hash(inner + data));
}

}  // namespace

std::string Digest::HmacMd5(const std::string& key, const std::string& data) { return Hmac(Md5, key, data); }

std::string Digest::HmacMd5Base64(const std::string& key, const std::string& data) {
    return Base64Encode(HmacMd5(key, data));
}

std::string Digest::HmacSha256(const std::string& key, const std::string& data) { return Hmac(Sha256, key, data); }

std::string Digest::Sha256Hex(const std::string& data) { return HexEncode(Sha256(data)); }

std::string Digest::HexEncode(const std::string& bytes, bool upperCase) {
    const char* digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    // Reading the bytes as unsigned char keeps the index b >> 4 between 0 and 15. A plain char may
    // be negative from 0x80 up.
    for (unsigned char b : bytes) {
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 0x0f]);
    }
    return out;
}

namespace {
constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The inverse of Alphabet: the position of c in it, from 0 to 63, or -1 for any other character,
// '=' included. The two must change together.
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
    // Rounds up to whole groups: 16 bytes give 18 / 3 * 4 = 24 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    auto at = [&](std::size_t k) { return static_cast<unsigned>(static_cast<unsigned char>(bytes[k])); };
    for (; i + 3 <= bytes.size(); i += 3) {
        // Three bytes make 24 bits, cut into four indexes of 6 bits. "Man" is 0x4d616e, which
        // gives 19, 22, 5, 46 and so "TWFu".
        unsigned v = at(i) << 16 | at(i + 1) << 8 | at(i + 2);
        out += {Alphabet[v >> 18], Alphabet[(v >> 12) & 63], Alphabet[(v >> 6) & 63], Alphabet[v & 63]};
    }
    std::size_t rest = bytes.size() - i;
    // The missing bytes count as zero bits, and '=' stands for each of them: "M" becomes "TQ=="
    // and "Ma" becomes "TWE=". A rest of 0 adds nothing.
    if (rest == 1) {
        unsigned v = at(i) << 16;
        out += {Alphabet[v >> 18], Alphabet[(v >> 12) & 63], '=', '='};
    } else if (rest == 2) {
        unsigned v = at(i) << 16 | at(i + 1) << 8;
        out += {Alphabet[v >> 18], Alphabet[(v >> 12) & 63], Alphabet[(v >> 6) & 63], '='};
    }
    return out;
}

std::optional<std::string> Digest::Base64Decode(const std::string& text) {
    // Padded Base64 comes in groups of four. Empty text passes and decodes to an empty string,
    // which differs from nullopt.
    if (text.size() % 4 != 0) return std::nullopt;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int padding = 0;
        // Padding is looked for in the last group only, so a '=' in an earlier group reaches
        // SextetOf and fails the decoding.
        if (last && text[i + 3] == '=') padding = text[i + 2] == '=' ? 2 : 1;
        unsigned v = 0;
        for (int k = 0; k < 4; ++k) {
            // Padded places add six zero bits to keep the shifts the same for every group. "TQ=="
            // yields 0x4d0000, of which only the first byte, "M", is kept.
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
