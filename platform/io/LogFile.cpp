#include "platform/io/LogFile.h"

#include "platform/core/Log.h"
#include "platform/io/Storage.h"

namespace engine {

bool OpenLogFileInDataFolder() {
    std::string path;
    try {
        path = Storage::PersistentDataPath() + "/" + LogFileName;
    } catch (const StorageError& e) {
        Log::Warning(std::string("No log file: ") + e.what());
        return false;
    }
    if (Log::OpenFile(path)) return true;
    Log::Warning("No log file: cannot open '" + path + "'");
    return false;
}

}  // namespace engine
