#pragma once
// BrowserStorage: the browser build's data folder lives in the page's file
// system, in memory, mounted over the browser's IndexedDB (Emscripten's
// IDBFS). The page fills it from IndexedDB before the game starts and copies
// it back after each change (platform/web/zan-pre.js: one copy at a time,
// another right after when changes came meanwhile).
//
// Storage calls Changed after each change to a file that went through in
// memory. When the browser refused the last copy (a full quota, say) or
// gives the page no lasting storage at all, a written file may not outlast
// the page: Changed then throws StorageError with the browser's reason, so
// the caller treats the write as failed (the saved values keep it unsaved,
// try again at the next change, and the player sees that progress cannot be
// saved). The change itself stays in memory and goes out with the next copy
// that succeeds.
//
// Only in the browser build (BrowserStorage.web.cpp).
#include <string>

namespace engine {

class BrowserStorage {
public:
    // After `path` was written: a copy is asked for; throws when the browser
    // refused the last one. `reportRefusal` false only asks (moves and
    // deletions, whose callers cannot undo them anyway).
    static void Changed(const std::string& path, bool reportRefusal = true);
};

}  // namespace engine
