#pragma once
#include <string>

namespace engine {

// The log file's name inside the data folder.
inline constexpr const char* LogFileName = "zan.log";

// Appends every following log line to "zan.log" in the persistent data
// folder. Returns false (and logs a warning) when the file cannot be opened;
// the game runs on without a log file then.
bool OpenLogFileInDataFolder();

}  // namespace engine
