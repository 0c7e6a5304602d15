#include "platform/io/LogFile.h"

#include "platform/core/Log.h"
#include "platform/io/Storage.h"

namespace engine {

namespace {

// Moves zan.log to zan.log.1, zan.log.1 to zan.log.2, ...; the oldest goes.
// Best effort: a log that cannot be moved is appended to instead.
void RotateLogs(const std::string& path) {
    auto numbered = [&](int n) { return path + "." + std::to_string(n); };
    try {
        if (!Storage::FileExists(path)) return;
        Storage::DeleteFile(numbered(LogFilesKept));
        for (int n = LogFilesKept - 1; n >= 1; --n)
            if (Storage::FileExists(numbered(n))) Storage::MoveFile(numbered(n), numbered(n + 1));
        Storage::MoveFile(path, numbered(1));
    } catch (const StorageError& e) {
        Log::Warning(std::string("Earlier logs not rotated: ") + e.what());
    }
}

}  // namespace

bool OpenLogFileInDataFolder() {
    std::string path;
    try {
        path = Storage::PersistentDataPath() + "/" + LogFileName;
    } catch (const StorageError& e) {
        Log::Warning(std::string("No log file: ") + e.what());
        return false;
    }
    RotateLogs(path);
    if (Log::OpenFile(path)) return true;
    Log::Warning("No log file: cannot open '" + path + "'");
    return false;
}

}  // namespace engine
