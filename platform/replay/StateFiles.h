#pragma once
// StateFiles: the part of the data folder that holds the player's saved
// state, read into and written back from a replay's file map. An entry names
// a file or a folder relative to the data folder; a folder stands for the
// regular files directly inside it (set-aside copies "*.corrupt*" and
// unfinished temporary files ".*" left out). Missing entries are skipped.
#include <string>
#include <vector>

#include "platform/replay/Replay.h"

namespace engine {

class StateFiles {
public:
    explicit StateFiles(std::vector<std::string> entries) : _entries(std::move(entries)) {}

    // The files of the entries in `dataFolder`; StorageError when one exists
    // but cannot be read.
    ReplayFiles Read(const std::string& dataFolder) const;
    // Writes every file below `dataFolder`, making its folders; StorageError
    // when one cannot be written.
    static void Write(const std::string& dataFolder, const ReplayFiles& files);

    const std::vector<std::string>& Entries() const { return _entries; }

private:
    std::vector<std::string> _entries;
};

}  // namespace engine
