/*
 * Keeps typed values in memory over one JSON file per key, and turns disk trouble into log lines
 * and defaults instead of errors for the caller. A read goes through Load, which fetches the raw
 * text once; the typed read decodes that text later, and both hand a file they cannot use to
 * SetAside. A write goes through Store, which updates the cached entry first and then has
 * WriteUnsaved try that key and the ones left over from earlier failures. One process-wide cache,
 * tied to the current folder, holds all this state without a lock, so calls must come from one
 * thread.
 */
#include "framework/saved/SavedValue.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <unordered_map>

#include "platform/core/Log.h"
#include "platform/io/Json.h"
#include "platform/io/Storage.h"

using engine::Json;
using engine::Storage;

namespace {

// Parses the text of a saved file; false with `problem` set when it is not JSON.
bool ParseText(const std::string& text, Json& out, std::string& problem) {
    try {
        // ParseJson throws before the assignment, so `out` keeps its old value when the text is
        // malformed.
        out = engine::ParseJson(text, "file");
        return true;
    } catch (const engine::JsonError& e) {
        problem = e.what();
        return false;
    }
}

std::string Describe(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "a whole number";
        case Json::value_t::number_float: return "a number with a fraction";
        case Json::value_t::string: return "a string";
        case Json::value_t::array: return "a list";
        case Json::value_t::object: return "an object";
        default: return "something else";
    }
}

// Keeps a later get<int>() from wrapping: 2147483647 passes, 2147483648 does not, and 5.0 is
// refused because it parses as a floating-point number.
bool FitsInt(const Json& j) {
    // Unsigned numbers are tested first because is_number_integer() is true for them as well. Read
    // as a signed 64-bit value, 18446744073709551615 would turn into -1 and pass the range test
    // below.
    if (j.is_number_unsigned()) return j.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    if (!j.is_number_integer()) return false;
    auto v = j.get<std::int64_t>();
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}

}  // namespace

// ------------------------------------------------------------------ codecs

std::string SavedValueCodec<int>::Write(const int& value) { return engine::DumpCompact(Json(value)); }
// `out` is assigned only after every check has passed, so a false return leaves it untouched.
bool SavedValueCodec<int>::Read(const std::string& text, int& out, std::string& problem) {
    Json j;
    if (!ParseText(text, j, problem)) return false;
    if (!FitsInt(j)) {
        problem = "expected a whole number, got " + Describe(j);
        return false;
    }
    out = j.get<int>();
    return true;
}

std::string SavedValueCodec<bool>::Write(const bool& value) { return engine::DumpCompact(Json(value)); }
bool SavedValueCodec<bool>::Read(const std::string& text, bool& out, std::string& problem) {
    Json j;
    if (!ParseText(text, j, problem)) return false;
    if (!j.is_boolean()) {
        problem = "expected true or false, got " + Describe(j);
        return false;
    }
    out = j.get<bool>();
    return true;
}

// The throw comes while SetValue is still preparing the arguments of Store, so neither the cache
// nor the file has changed when the caller sees it.
std::string SavedValueCodec<float>::Write(const float& value) {
    // JSON has no infinity or NaN: written, they would come back unreadable.
    if (!std::isfinite(value)) throw std::invalid_argument("a saved float must be finite, got " + std::to_string(value));
    return engine::DumpCompact(Json(value));
}
bool SavedValueCodec<float>::Read(const std::string& text, float& out, std::string& problem) {
    Json j;
    if (!ParseText(text, j, problem)) return false;
    // Whole numbers count too: a file holding 5 reads as 5.0f.
    if (!j.is_number()) {
        problem = "expected a number, got " + Describe(j);
        return false;
    }
    // A number past float's range would become infinity, which has no JSON
    // form to be written back.
    const double wide = j.get<double>();
    // The comparison is negated so that a NaN, which fails every comparison, is refused along with
    // numbers that are too large. 1e39 is refused, since a float ends near 3.4e38.
    if (!(std::abs(wide) <= std::numeric_limits<float>::max())) {
        problem = "expected a number within the range of a float, got " + j.dump();
        return false;
    }
    out = static_cast<float>(wide);
    return true;
}

std::string SavedValueCodec<std::string>::Write(const std::string& value) { return engine::DumpCompact(Json(value)); }
bool SavedValueCodec<std::string>::Read(const std::string& text, std::string& out, std::string& problem) {
    Json j;
    if (!ParseText(text, j, problem)) return false;
    if (!j.is_string()) {
        problem = "expected a string, got " + Describe(j);
        return false;
    }
    out = j.get<std::string>();
    return true;
}

std::string SavedValueCodec<SavedIntDictionary>::Write(const SavedIntDictionary& value) {
    // Starting from an explicit object matters for an empty map: a default Json is null, which
    // would be written as such and then refused by Read.
    Json j = Json::object();
    for (const auto& [name, level] : value) j[name] = level;
    return engine::DumpCompact(j);
}
bool SavedValueCodec<SavedIntDictionary>::Read(const std::string& text, SavedIntDictionary& out,
                                               std::string& problem) {
    Json j;
    if (!ParseText(text, j, problem)) return false;
    if (!j.is_object()) {
        problem = "expected an object of names to whole numbers, got " + Describe(j);
        return false;
    }
    // Unlike the other codecs, this one changes `out` before it knows the outcome: a bad member
    // leaves the ones before it behind. Callers must ignore `out` after false, as Value() does by
    // decoding into a local.
    out.clear();
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (!FitsInt(it.value())) {
            problem = "member \"" + it.key() + "\": expected a whole number, got " + Describe(it.value());
            return false;
        }
        out[it.key()] = it.value().get<int>();
    }
    return true;
}

// ------------------------------------------------------------ the cache

struct SavedValue<void>::Cache {
    std::string folder;  // the ContextPath the entries belong to
    // References to the entries of an unordered_map survive the insertion of other keys, so a
    // KeyState& from Load stays usable while more keys load. It dangles once the entry is erased
    // by Reset, ReloadAll or a change of folder.
    std::unordered_map<std::string, KeyState> keys;
    std::vector<std::string> unsaved;  // keys in the order their writes first failed
    bool failing = false;              // the last write attempt failed
    bool failedOnce = false;           // in this folder
};

namespace {
// A function-local static is built at first use, so listeners can connect during static
// initialisation in any order.
engine::Signal<const std::string&>& WriteFailedSignal() {
    static engine::Signal<const std::string&> s;
    return s;
}
engine::Signal<const std::string&, const std::string&>& StoredSignal() {
    static engine::Signal<const std::string&, const std::string&> s;
    return s;
}
}  // namespace

engine::Event<const std::string&>& SavedValue<void>::WriteFailed() { return WriteFailedSignal(); }
engine::Event<const std::string&, const std::string&>& SavedValue<void>::Stored() { return StoredSignal(); }

SavedValue<void>::Cache& SavedValue<void>::TheCache() {
    static Cache cache;
    return cache;
}

namespace {

// The folder, or "" (logged) when even the data folder cannot be had.
std::string FolderOrEmpty() {
    try {
        // ContextPath() throws when there is no data folder; callers here get "" instead and must
        // test for it before building a path.
        return SavedValue<>::ContextPath();
    } catch (const engine::StorageError& e) {
        engine::Log::Error(std::string("Saved values have no folder: ") + e.what());
        return {};
    }
}

}  // namespace

// ------------------------------------------------------------ the folder

std::string SavedValue<void>::ContextPath() { return Storage::PersistentDataPath() + "/" + context; }

namespace {
engine::Signal<>& ResetSignal() {
    static engine::Signal<> s;
    return s;
}
}  // namespace

engine::Event<>& SavedValue<void>::WasReset() { return ResetSignal(); }

void SavedValue<void>::Reset() {
    Cache& cache = TheCache();
    // Memory is cleared before the folder is deleted, so no value still waiting for the disk can
    // be written into the fresh folder later.
    cache.keys.clear();
    cache.unsaved.clear();
    if (const std::string path = FolderOrEmpty(); !path.empty()) {
        try {
            if (Storage::DirectoryExists(path)) Storage::DeleteDirectory(path);
        } catch (const engine::StorageError& e) {
            engine::Log::Error(std::string("Saved values could not be deleted: ") + e.what());
        }
    }
    // Raised last, and even when the deletion failed, so that starting values written by listeners
    // land in an empty cache and are not deleted again.
    ResetSignal()();
}

// Dropping an entry also drops its loaded and blocked flags, so the next read looks at the file
// afresh and, if it is still unreadable, tries again to set it aside.
void SavedValue<void>::ReloadAll() {
    Cache& cache = TheCache();
    // Unsaved values stay: they are newer than anything on disk.
    std::erase_if(cache.keys, [](const auto& entry) { return !entry.second.unsaved; });
}

void SavedValue<void>::RemoveStaleTemporaryFiles() {
    const std::string folder = FolderOrEmpty();
    if (folder.empty()) return;
    const int removed = Storage::RemoveStaleTemporaryFiles(folder);
    if (removed > 0)
        engine::Log::Info("Removed " + std::to_string(removed) + " temporary file(s) left by interrupted saves");
}

std::vector<std::string> SavedValue<void>::UnsavedKeys() { return TheCache().unsaved; }

// Stays true after later writes succeed; only a change of folder, which replaces the whole cache,
// clears it.
bool SavedValue<void>::WriteHasFailed() { return TheCache().failedOnce; }

// Refusing a leading dot also rules out "." and "..", so a key cannot climb out of the folder:
// "../x" fails on its first character and "a/b" on the slash. An embedded null is refused because
// it would cut the path short in calls that take C strings.
bool SavedValue<void>::IsValidKey(const std::string& id) {
    return !id.empty() && id.front() != '.' && id.find('/') == std::string::npos &&
           id.find('\\') == std::string::npos && id.find('\0') == std::string::npos;
}

void SavedValue<void>::CheckKey(const std::string& id) {
    if (!IsValidKey(id))
        throw std::invalid_argument("Saved value key \"" + id +
                                    "\" is not a plain file name (empty, a path separator, or a dot first)");
}

std::string SavedValue<void>::PathOf(const std::string& id) { return ContextPath() + "/" + id; }

// Only the raw text is fetched here, since the type is not known; a file with the wrong kind of
// value is found when Value() decodes it.
SavedValue<void>::KeyState& SavedValue<void>::Load(const std::string& id) {
    Cache& cache = TheCache();
    const std::string folder = FolderOrEmpty();
    if (folder != cache.folder) {
        // Another data folder (tests, --data-dir): nothing known carries over.
        cache = Cache{};
        cache.folder = folder;
    }
    KeyState& state = cache.keys[id];
    if (state.loaded) return state;
    // Set before the file is touched, so a missing or unreadable file is looked at and logged
    // once, and later reads go straight to the default.
    state.loaded = true;
    if (folder.empty()) return state;
    const std::string path = folder + "/" + id;
    std::string problem;
    try {
        if (!Storage::FileExists(path)) {
            if (Storage::DirectoryExists(path))
                engine::Log::Error("Saved value \"" + id + "\" cannot be kept: a folder is in the way at '" + path +
                                   "'; using the default.");
            return state;
        }
        // The size is checked before reading, so an oversized file is never pulled into memory.
        const std::uintmax_t length = Storage::FileLength(path);
        if (length > MaxFileBytes) {
            problem = "the file has " + std::to_string(length) + " bytes, more than the " +
                      std::to_string(MaxFileBytes) + " a saved value may have";
        } else {
            state.text = Storage::ReadAllText(path);
            return state;
        }
    } catch (const engine::StorageError& e) {
        problem = e.what();
    }
    // Reached only with a problem to report; the paths that found text or no file have returned by
    // now.
    SetAside(id, problem);
    return state;
}

void SavedValue<void>::Store(const std::string& id, std::string text, std::any decoded) {
    // Loading first matters even though the value is about to be replaced: it switches the cache
    // to the current folder and moves an unreadable file out of the way before the write.
    KeyState& state = Load(id);
    // Listeners of Stored get this copy, because one that writes the same key again would replace
    // state.text during the delivery.
    const std::string stored = text;
    state.text = std::move(text);
    state.decoded = std::move(decoded);
    // A key that is already waiting keeps its place in the list and is not added twice.
    if (!state.unsaved) {
        state.unsaved = true;
        TheCache().unsaved.push_back(id);
    }
    WriteUnsaved(id);
    StoredSignal().Raise(id, stored);
}

bool SavedValue<void>::WriteUnsaved(const std::string& first) {
    Cache& cache = TheCache();
    // A separate copy of the keys, because successful writes erase from cache.unsaved during the
    // loop. With a, b and c unsaved and c just stored, the order is c, a, b.
    std::vector<std::string> order{first};
    for (const std::string& key : cache.unsaved)
        if (key != first) order.push_back(key);
    const std::string folder = FolderOrEmpty();
    std::string failure;
    for (const std::string& key : order) {
        KeyState& state = cache.keys[key];
        if (!state.unsaved) continue;
        try {
            // Thrown here so that a missing folder takes the same route as a failed write: the key
            // stays unsaved and the reason is logged.
            if (folder.empty()) throw engine::StorageError("Storage: no data folder");
            const std::string path = folder + "/" + key;
            if (state.blocked) {
                // The unreadable file is still there: move it aside first, or
                // keep the value in memory rather than write over it.
                if (Storage::FileExists(path)) MoveAside(key);
                // Reached only if MoveAside did not throw; otherwise the key stays both blocked
                // and unsaved, and the next write tries the move again.
                state.blocked = false;
            }
            // The folder is absent before the first save and after a Reset, so it is created on
            // demand.
            if (!Storage::DirectoryExists(folder)) Storage::CreateDirectory(folder);
            // The text can be gone although the key is marked unsaved, when SetAside dropped it
            // after a failed decode. There is nothing to write then, and the mark is just cleared.
            if (state.text) Storage::WriteAllText(path, *state.text);
            state.unsaved = false;
            std::erase(cache.unsaved, key);
        } catch (const engine::StorageError& e) {
            // The first reason is kept for the log. A failure of an older key does not stop the
            // loop, so one stuck key does not hold back the rest.
            if (failure.empty()) failure = e.what();
            // The first write decides: when it fails, the others would too.
            if (key == first) break;
        }
    }
    if (failure.empty()) {
        if (cache.failing) engine::Log::Info("Saved values are written again; nothing is left unsaved.");
        cache.failing = false;
        return true;
    }
    // Logged only when writing goes from working to failing, so a disk that stays full does not
    // fill the log at every change.
    if (!cache.failing) {
        std::string keys;
        for (const std::string& key : cache.unsaved) keys += (keys.empty() ? "\"" : ", \"") + key + "\"";
        engine::Log::Error("Progress cannot be saved (" + failure + "); unsaved: " + keys +
                           ". The game goes on and tries again at the next change.");
    }
    cache.failing = true;
    if (!cache.failedOnce) {
        // Set before the signal is raised, so a listener that saves something and fails again does
        // not raise it a second time.
        cache.failedOnce = true;
        WriteFailedSignal()(failure);
    }
    return false;
}

std::string SavedValue<void>::MoveAside(const std::string& id) {
    const std::string folder = ContextPath();
    const std::string base = id + ".corrupt";
    auto nameOf = [&](int number) { return number == 1 ? base : base + "." + std::to_string(number); };
    std::vector<int> numbers;  // 1 stands for the unnumbered first copy
    for (const std::string& name : Storage::ListFolder(folder)) {
        if (name == base) {
            numbers.push_back(1);
        } else if (name.size() > base.size() + 1 && name.compare(0, base.size() + 1, base + ".") == 0) {
            const std::string digits = name.substr(base.size() + 1);
            // At most eight digits are accepted, which keeps std::stoi within int; names with
            // other endings are neither counted nor deleted.
            if (digits.size() < 9 && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
                numbers.push_back(std::stoi(digits));
        }
    }
    // Sorted as numbers, since by name "10" would come before "2" and the wrong copy would count
    // as the oldest.
    std::sort(numbers.begin(), numbers.end());
    const int next = numbers.empty() ? 1 : numbers.back() + 1;
    // The move comes before any deletion, so if it throws, no older copy has been lost.
    Storage::MoveFile(folder + "/" + id, folder + "/" + nameOf(next));
    numbers.push_back(next);
    // With copies 1 to 5 present, the new one is 6 and the list holds six numbers: 0 + 5 < 6
    // deletes copy 1, and 1 + 5 < 6 ends the loop. Adding to i, rather than subtracting from the
    // unsigned size, avoids wrapping when there are fewer than five.
    for (std::size_t i = 0; i + MaxAsideFiles < numbers.size(); ++i) Storage::DeleteFile(folder + "/" + nameOf(numbers[i]));
    return nameOf(next);
}

void SavedValue<void>::SetAside(const std::string& id, const std::string& problem) {
    // The player's data is kept, never overwritten: the next write of this key
    // starts a fresh file while the unreadable one waits beside it.
    KeyState& state = TheCache().keys[id];
    state.text.reset();
    state.decoded.reset();
    std::string outcome;
    try {
        outcome = "moved it aside to \"" + MoveAside(id) + "\"";
    } catch (const engine::StorageError& e) {
        outcome = std::string("could not move it aside (") + e.what() + "), so it is not written over,";
        // The disk is asked because MoveAside can also throw after the move, while deleting an old
        // copy. The key's own path is free by then and needs no block.
        state.blocked = Storage::FileExists(PathOf(id));
    }
    engine::Log::Error("Saved value \"" + id + "\" could not be read (" + problem + "); " + outcome +
                       " and using the default.");
}
