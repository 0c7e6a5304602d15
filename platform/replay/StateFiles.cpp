/*
 * Copies saved state between the disk and a map keyed by paths relative to the data folder; the
 * keys Read makes are what Write joins to its folder again.
 */
#include "platform/replay/StateFiles.h"

#include <filesystem>

#include "platform/io/Storage.h"

namespace engine {

namespace {
bool Kept(const std::string& name) {
    return !name.empty() && name.front() != '.' && name.find(".corrupt") == std::string::npos;
}
}  // namespace

ReplayFiles StateFiles::Read(const std::string& dataFolder) const {
    ReplayFiles files;
    for (const std::string& entry : _entries) {
        const std::string path = dataFolder + "/" + entry;
        if (Storage::FileExists(path)) {
            files[entry] = Storage::ReadAllText(path);
        } else if (Storage::DirectoryExists(path)) {
            for (const std::string& name : Storage::ListFolder(path))
                if (Kept(name) && Storage::FileExists(path + "/" + name))
                    files[entry + "/" + name] = Storage::ReadAllText(path + "/" + name);
        }
    }
    return files;
}

// Files on disk that the map does not name are left as they are.
void StateFiles::Write(const std::string& dataFolder, const ReplayFiles& files) {
    for (const auto& [relative, text] : files) {
        const std::string path = dataFolder + "/" + relative;
        // A key such as "saves/a.json" needs its folder before the file can be written.
        Storage::CreateDirectory(std::filesystem::path(path).parent_path().string());
        Storage::WriteAllText(path, text);
    }
}

}  // namespace engine
