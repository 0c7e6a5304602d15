#pragma once
// ContentDigest: one SHA-256 over a folder of authored data: every regular
// file below it, in sorted order of its relative path, path and bytes. Two
// folders have the same digest exactly when they hold the same files with
// the same bytes; replays record it so that they only play on the content
// they were made with.
#include <string>

namespace engine {

class ContentDigest {
public:
    // 64 lower-case hexadecimal digits; throws StorageError when a file
    // cannot be read. A missing folder has the digest of no files.
    static std::string OfFolder(const std::string& folder);
};

}  // namespace engine
