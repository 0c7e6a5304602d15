#pragma once
// RecentReplays: the replays the game keeps by itself, of the last
// `Kept` fights, in the folder "replays" of the data folder:
// "fight-1.zanreplay" is the newest, then "fight-2.zanreplay" and
// "fight-3.zanreplay"; keeping a new one moves the others down and drops the
// oldest. Each file replays the run from its start to the end of that fight.
// Beside them, "error.zanreplay" replays the last run that an error stopped,
// up to the error.
#include <string>

#include "platform/replay/Replay.h"

namespace engine {

class RecentReplays {
public:
    static constexpr int Kept = 3;
    static constexpr const char* Folder = "replays";

    // "<data folder>/replays/fight-<n>.zanreplay"; n from 1 (newest) to Kept.
    static std::string PathOf(const std::string& dataFolder, int n);
    // Keeps `replay` as the newest; StorageError when it cannot be written.
    static void Keep(const std::string& dataFolder, const Replay& replay);
    static std::string ErrorPath(const std::string& dataFolder);
    // Keeps `replay` as the replay of an error, replacing the one before.
    static void KeepError(const std::string& dataFolder, const Replay& replay);
};

}  // namespace engine
