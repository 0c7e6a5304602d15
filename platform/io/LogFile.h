#pragma once
#include <string>

namespace engine {

// The log file's name inside the data folder.
inline constexpr const char* LogFileName = "zan.log";
// Earlier runs' logs kept beside it: "zan.log.1" (the last run) to "zan.log.3".
inline constexpr int LogFilesKept = 3;

// Starts a new "zan.log" in the persistent data folder for this run (the
// previous ones move to "zan.log.1", ... and the oldest is dropped) and
// appends every following log line to it. Returns false (and logs a warning)
// when the file cannot be opened; the game runs on without a log file then.
bool OpenLogFileInDataFolder();

}  // namespace engine
