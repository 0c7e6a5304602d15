/*
 * Shifts the numbered fight replays down by one to free the first place for a new one, and keeps
 * the error replay under its own name outside that rotation.
 */
#include "platform/replay/RecentReplays.h"

#include "platform/io/Storage.h"

namespace engine {

std::string RecentReplays::PathOf(const std::string& dataFolder, int n) {
    return dataFolder + "/" + Folder + "/fight-" + std::to_string(n) + ".zanreplay";
}

void RecentReplays::Keep(const std::string& dataFolder, const Replay& replay) {
    Storage::CreateDirectory(dataFolder + "/" + Folder);
    Storage::DeleteFile(PathOf(dataFolder, Kept));
    // Runs from the oldest down so that each target is already free: 2 moves to 3, then 1 to 2.
    for (int n = Kept - 1; n >= 1; --n)
        if (Storage::FileExists(PathOf(dataFolder, n))) Storage::MoveFile(PathOf(dataFolder, n), PathOf(dataFolder, n + 1));
    replay.Save(PathOf(dataFolder, 1));
}

std::string RecentReplays::ErrorPath(const std::string& dataFolder) {
    return dataFolder + "/" + Folder + "/error.zanreplay";
}

void RecentReplays::KeepError(const std::string& dataFolder, const Replay& replay) {
    Storage::CreateDirectory(dataFolder + "/" + Folder);
    replay.Save(ErrorPath(dataFolder));
}

}  // namespace engine
