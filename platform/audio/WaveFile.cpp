/*
 * Walks the chunk headers of a RIFF file and returns the first problem found, or an empty string
 * once a "data" chunk follows a long enough "fmt " chunk. The samples are never read, so the cost
 * does not grow with the length of the sound. Each call opens and closes the file itself.
 */
#include "platform/audio/WaveFile.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

namespace engine {

namespace {

// Builds the value byte by byte, lowest first, so the host's byte order does not matter: 24 08 00
// 00 in hex gives 0x0824, or 2084.
std::uint32_t Little32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

}  // namespace

std::string WaveFileProblem(const std::string& path) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) return "it cannot be opened";
    if (std::fseek(file.get(), 0, SEEK_END) != 0) return "it cannot be read";
    const long size = std::ftell(file.get());
    std::rewind(file.get());
    unsigned char header[12];
    if (size < 12 || std::fread(header, 1, 12, file.get()) != 12) return "it is too short to be a WAV file";
    if (std::memcmp(header, "RIFF", 4) != 0 || std::memcmp(header + 8, "WAVE", 4) != 0)
        return "it is not a WAV file (no RIFF WAVE header)";
    // The RIFF size leaves out its own 8-byte header: a stored 36 means 44 bytes in all. Bytes
    // beyond that are ignored.
    const long declared = static_cast<long>(Little32(header + 4)) + 8;
    if (declared > size)
        return "it is cut short (its header declares " + std::to_string(declared) + " bytes, the file has " +
               std::to_string(size) + ")";
    bool format = false;
    for (long at = 12; at + 8 <= declared;) {
        unsigned char chunk[8];
        if (std::fseek(file.get(), at, SEEK_SET) != 0 || std::fread(chunk, 1, 8, file.get()) != 8)
            return "it cannot be read";
        const long length = static_cast<long>(Little32(chunk + 4));
        const long end = at + 8 + length;
        if (end > declared)
            return std::string("its \"") + std::string(reinterpret_cast<const char*>(chunk), 4) + "\" chunk is cut short (" +
                   std::to_string(length) + " bytes declared, " + std::to_string(declared - at - 8) + " there)";
        if (std::memcmp(chunk, "fmt ", 4) == 0) format = length >= 16;
        if (std::memcmp(chunk, "data", 4) == 0) return format ? "" : "its sound data comes before its format";
        // With at = 12 and length = 5, end is 25 and the next header starts at 26.
        at = end + (length & 1);  // chunks are padded to an even length
    }
    return "it holds no sound data";
}

}  // namespace engine
