/*
 * Turns resource names into JSON file paths under the content root and looks them up through
 * Storage. Both lookups go through FilePath first, so a bad name throws instead of counting as
 * absent.
 */
#include "platform/io/Resources.h"

#include "platform/io/Storage.h"

namespace engine {

std::string Resources::FilePath(const std::string& path) {
    // The test for ".." is plain text search, so "a..b" is refused too.
    const bool escapes = path.empty() || path.front() == '/' || path.back() == '/' ||
                         path.find("..") != std::string::npos || path.find('\0') != std::string::npos;
    if (escapes) throw StorageError("Resources: '" + path + "' is not a resource name inside the resources folder");
    return Storage::ContentRoot() + "/resources/" + path + ".json";
}

bool Resources::Exists(const std::string& path) { return Storage::FileExists(FilePath(path)); }

std::optional<std::string> Resources::LoadText(const std::string& path) {
    std::string file = FilePath(path);
    if (!Storage::FileExists(file)) return std::nullopt;
    return Storage::ReadAllText(file);
}

}  // namespace engine
