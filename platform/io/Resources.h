#pragma once
// Settings documents by name: "Halvorn/BuildNumber" is the file
// <ContentRoot>/resources/Halvorn/BuildNumber.json.
#include <optional>
#include <string>

namespace engine {

class Resources {
public:
    // Whether the document exists.
    static bool Exists(const std::string& path);
    // The document's text, or nullopt when there is none (callers fall back
    // to defaults). A document that exists but cannot be read throws
    // StorageError.
    static std::optional<std::string> LoadText(const std::string& path);
    // The file a name stands for. A name that is empty, starts with '/',
    // contains ".." or a NUL, or ends with '/' throws StorageError: names
    // must stay inside the resources folder. Exists and LoadText check the
    // same way.
    static std::string FilePath(const std::string& path);
};

}  // namespace engine
