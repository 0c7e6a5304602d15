#pragma once
// Storage: the persistent data folder, the content root and the file
// operations the game uses on them. Paths are plain UTF-8 strings; every
// failure throws StorageError naming the path.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/io/StorageError.h"

namespace engine {

class Storage {
public:
    // The folder where the player's data lives, without a trailing slash.
    // Resolution order: the path given to SetPersistentDataPath (the app passes
    // --data-dir), else env ZAN_DATA_DIR, else $XDG_DATA_HOME/zan, else
    // ~/.local/share/zan. The folder is created when asked for.
    static std::string PersistentDataPath();
    // "" returns to the environment / per-user default.
    static void SetPersistentDataPath(const std::string& path);

    // The folder holding authored data: the path given to SetContentRoot, else
    // env ZAN_CONTENT_DIR, else ContentRootBeside(the executable's folder).
    static std::string ContentRoot();
    // Where an executable in `executableFolder` finds the authored data when
    // nothing overrides it: the installed layout's share/zan/content (from
    // bin/, ../share/zan/content) when it exists, else the source tree's
    // content/ (a development build), else content/ beside the executable.
    static std::string ContentRootBeside(const std::string& executableFolder);
    // "" returns to the default.
    static void SetContentRoot(const std::string& path);

    static bool FileExists(const std::string& path);       // a regular file (or link to one)
    static bool DirectoryExists(const std::string& path);

    // The whole file as bytes (UTF-8 text is kept as it is).
    static std::string ReadAllText(const std::string& path);
    // Replaces the file atomically: the text goes to a temporary file in the
    // same folder, is flushed to disk and renamed over the target, so readers
    // see either the old or the new content, never a part. The folder must exist.
    // In the browser build the change is then copied to the browser's storage,
    // and a write it may not keep throws too (see BrowserStorage.h).
    static void WriteAllText(const std::string& path, const std::string& text);

    // Creates the folder and its missing parents; an existing folder is fine.
    static void CreateDirectory(const std::string& path);
    // Removes the folder with everything in it; a missing folder is fine.
    static void DeleteDirectory(const std::string& path);
    // Removes a file; a missing file is fine.
    static void DeleteFile(const std::string& path);
    static std::uintmax_t FileLength(const std::string& path);
    // Renames `from` to `to`, replacing `to` if it exists.
    static void MoveFile(const std::string& from, const std::string& to);
    // Names (not paths) of the entries of a folder, sorted; a missing folder
    // has none.
    static std::vector<std::string> ListFolder(const std::string& path);
    // Removes the temporary files that WriteAllText leaves in `folder` when
    // its process dies mid-write (those of processes no longer running).
    // Returns how many were removed; failures are skipped.
    static int RemoveStaleTemporaryFiles(const std::string& folder);
};

}  // namespace engine
