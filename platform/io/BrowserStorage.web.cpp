#include "platform/io/BrowserStorage.h"

#include <emscripten.h>

#include <cstdlib>

#include "platform/io/StorageError.h"

namespace engine {

namespace {

// Asks the page for a copy of the data folder to IndexedDB; the reason the
// last one failed (a new C string for the caller to free), or null.
EM_JS(char*, zan_storage_changed, (), {
    var problem = Module.zanStorageChanged ? Module.zanStorageChanged() : "the page set up no lasting storage";
    if (!problem) return 0;
    var size = lengthBytesUTF8(problem) + 1;
    var text = _malloc(size);
    stringToUTF8(problem, text, size);
    return text;
});

}  // namespace

void BrowserStorage::Changed(const std::string& path, bool reportRefusal) {
    char* problem = zan_storage_changed();
    if (!problem) return;
    const std::string reason = problem;
    std::free(problem);
    if (reportRefusal) throw StorageError("Storage: the browser may not keep '" + path + "': " + reason);
}

}  // namespace engine
