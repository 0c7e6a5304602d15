#include "framework/saved/SavedValue.h"

#include "framework/saved/SavedChange.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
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

bool FitsInt(const Json& j) {
    if (j.is_number_unsigned()) return j.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    if (!j.is_number_integer()) return false;
    auto v = j.get<std::int64_t>();
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}

}  // namespace

// ------------------------------------------------------------------ codecs

std::string SavedValueCodec<int>::Write(const int& value) { return engine::DumpCompact(Json(value)); }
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

std::string SavedValueCodec<float>::Write(const float& value) {
    // JSON has no infinity or NaN: written, they would come back unreadable.
    if (!std::isfinite(value)) throw std::invalid_argument("a saved float must be finite, got " + std::to_string(value));
    return engine::DumpCompact(Json(value));
}
bool SavedValueCodec<float>::Read(const std::string& text, float& out, std::string& problem) {
    Json j;
    if (!ParseText(text, j, problem)) return false;
    if (!j.is_number()) {
        problem = "expected a number, got " + Describe(j);
        return false;
    }
    // A number past float's range would become infinity, which has no JSON
    // form to be written back.
    const double wide = j.get<double>();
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
    std::unordered_map<std::string, KeyState> keys;
    std::vector<std::string> unsaved;  // keys in the order their writes first failed
    bool failing = false;              // the last write attempt failed
    bool failedOnce = false;           // in this folder
    int changeDepth = 0;               // SavedChange scopes open
    std::string changeFirst;           // the first key the open change stored
    bool intentOnDisk = false;         // the intent file may hold unsaved keys
};

namespace {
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
    cache.keys.clear();
    cache.unsaved.clear();
    cache.intentOnDisk = false;
    if (const std::string path = FolderOrEmpty(); !path.empty()) {
        try {
            if (Storage::DirectoryExists(path)) Storage::DeleteDirectory(path);
        } catch (const engine::StorageError& e) {
            engine::Log::Error(std::string("Saved values could not be deleted: ") + e.what());
        }
    }
    ResetSignal()();
}

void SavedValue<void>::ReloadAll() {
    Cache& cache = TheCache();
    // Unsaved values stay: they are newer than anything on disk.
    std::erase_if(cache.keys, [](const auto& entry) { return !entry.second.unsaved; });
    // As a relaunch would: a change cut off half-way is finished first.
    if (!cache.folder.empty() && cache.changeDepth == 0) FinishInterruptedChange();
}

void SavedValue<void>::RemoveStaleTemporaryFiles() {
    const std::string folder = FolderOrEmpty();
    if (folder.empty()) return;
    const int removed = Storage::RemoveStaleTemporaryFiles(folder);
    if (removed > 0)
        engine::Log::Info("Removed " + std::to_string(removed) + " temporary file(s) left by interrupted saves");
}

std::vector<std::string> SavedValue<void>::UnsavedKeys() { return TheCache().unsaved; }

bool SavedValue<void>::WriteHasFailed() { return TheCache().failedOnce; }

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

SavedValue<void>::KeyState& SavedValue<void>::Load(const std::string& id) {
    Cache& cache = TheCache();
    const std::string folder = FolderOrEmpty();
    if (folder != cache.folder) {
        // Another data folder (tests, --data-dir): nothing known carries over.
        const int depth = cache.changeDepth;
        cache = Cache{};
        cache.folder = folder;
        cache.changeDepth = depth;
        if (!folder.empty()) FinishInterruptedChange();
    }
    KeyState& state = cache.keys[id];
    if (state.loaded) return state;
    state.loaded = true;
    if (folder.empty()) return state;
    const std::string path = folder + "/" + id;
    std::string problem;
    try {
        if (!Storage::FileExists(path)) {
            if (Storage::DirectoryExists(path)) {
                engine::Log::Error("Saved value \"" + id + "\" cannot be kept: a folder is in the way at '" + path +
                                   "'; using the default.");
                return state;
            }
            if (!Storage::OddEntryExists(path)) return state;
            problem = "it is not a regular file (a FIFO, a device or a broken link), so it is not read";
            SetAside(id, problem);
            return state;
        }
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
    SetAside(id, problem);
    return state;
}

void SavedValue<void>::Store(const std::string& id, std::string text, std::any decoded) {
    KeyState& state = Load(id);
    const std::string stored = text;
    state.text = std::move(text);
    state.decoded = std::move(decoded);
    state.setAside = false;
    Cache& cache = TheCache();
    if (!state.unsaved) {
        state.unsaved = true;
        cache.unsaved.push_back(id);
    }
    if (cache.changeDepth > 0) {
        if (cache.changeFirst.empty()) cache.changeFirst = id;  // the change writes when it ends
    } else {
        WriteUnsaved(id);
    }
    StoredSignal().Raise(id, stored);
}

// ------------------------------------------------------------ changes

SavedChange::SavedChange() { SavedValue<>::BeginChange(); }
SavedChange::~SavedChange() { SavedValue<>::EndChange(); }

void SavedValue<void>::BeginChange() { ++TheCache().changeDepth; }

void SavedValue<void>::EndChange() {
    Cache& cache = TheCache();
    if (cache.changeDepth == 0 || --cache.changeDepth > 0) return;
    const std::string first = std::move(cache.changeFirst);
    cache.changeFirst.clear();
    if (!first.empty()) WriteUnsaved(first);
}

namespace {

// The intent file of `folder` holding the texts of `keys`, in their order.
std::string IntentText(const std::vector<std::pair<std::string, std::string>>& texts) {
    Json record = Json::object();
    for (const auto& [key, text] : texts) record[key] = text;
    return engine::DumpCompact(record);
}

}  // namespace

void SavedValue<void>::FinishInterruptedChange() {
    Cache& cache = TheCache();
    const std::string path = cache.folder + "/" + IntentFileName;
    if (!Storage::FileExists(path) && !Storage::OddEntryExists(path)) return;
    std::vector<std::string> keys;
    std::string problem;
    try {
        const Json record = engine::ParseJson(Storage::ReadAllText(path), path);
        if (!record.is_object()) throw engine::JsonError(path + ": not an object of keys to texts");
        for (auto it = record.begin(); it != record.end(); ++it)
            if (!IsValidKey(it.key()) || !it.value().is_string())
                throw engine::JsonError(path + ": member \"" + engine::ShortQuote(it.key(), 80) +
                                        "\" is not a key with the text of its value");
        for (auto it = record.begin(); it != record.end(); ++it) {
            KeyState& state = cache.keys[it.key()];
            if (state.unsaved) continue;  // this run's own value is newer
            state.loaded = true;
            state.text = it.value().get<std::string>();
            state.unsaved = true;
            cache.unsaved.push_back(it.key());
            keys.push_back(it.key());
        }
    } catch (const engine::JsonError& e) {
        problem = e.what();
    } catch (const engine::StorageError& e) {
        problem = e.what();
    }
    if (!problem.empty()) {
        // Written whole or not at all, so this is not one of ours: the
        // values stay as their files hold them.
        std::string outcome;
        try {
            outcome = "moved it aside to \"" + Storage::MoveAside(path, MaxAsideFiles) + "\"";
        } catch (const engine::StorageError& e) {
            outcome = std::string("could not move it aside (") + e.what() + ")";
        }
        engine::Log::Error("The record of an unfinished change of saved values could not be read (" + problem + "); " +
                           outcome + " and kept the values as their files hold them.");
        return;
    }
    cache.intentOnDisk = true;
    std::string names;
    for (const std::string& key : keys) names += (names.empty() ? "\"" : ", \"") + key + "\"";
    engine::Log::Info("Saved values: finishing a change the last run left half-written (" + names + ")");
    if (keys.empty()) {
        WriteUnsaved({});
        return;
    }
    WriteUnsaved(keys.front());
}

bool SavedValue<void>::WriteUnsaved(const std::string& first) {
    Cache& cache = TheCache();
    if (cache.changeDepth > 0) return true;  // the open change writes when it ends
    std::vector<std::string> order;
    if (!first.empty()) order.push_back(first);
    for (const std::string& key : cache.unsaved)
        if (key != first) order.push_back(key);
    const std::string folder = FolderOrEmpty();
    const std::string intentPath = folder + "/" + IntentFileName;
    std::string failure;
    // Several keys to write: a kill between their files must not keep one
    // without the others, so the intent record goes first. It also stays
    // in step while an earlier record is still on disk.
    if (order.size() >= 2 || cache.intentOnDisk) {
        try {
            if (folder.empty()) throw engine::StorageError("Storage: no data folder");
            std::vector<std::pair<std::string, std::string>> texts;
            for (const std::string& key : order) {
                const KeyState& state = cache.keys[key];
                if (state.unsaved && state.text) texts.emplace_back(key, *state.text);
            }
            if (!Storage::DirectoryExists(folder)) Storage::CreateDirectory(folder);
            if (!texts.empty()) {
                Storage::WriteAllText(intentPath, IntentText(texts));
                cache.intentOnDisk = true;
            }
        } catch (const engine::StorageError& e) {
            failure = e.what();
            order.clear();  // no key alone: the change is kept whole in memory
        }
    }
    for (const std::string& key : order) {
        KeyState& state = cache.keys[key];
        if (!state.unsaved) continue;
        try {
            if (folder.empty()) throw engine::StorageError("Storage: no data folder");
            const std::string path = folder + "/" + key;
            if (state.blocked) {
                // The unreadable file is still there: move it aside first, or
                // keep the value in memory rather than write over it.
                if (Storage::FileExists(path) || Storage::OddEntryExists(path)) MoveAside(key);
                state.blocked = false;
            }
            if (!Storage::DirectoryExists(folder)) Storage::CreateDirectory(folder);
            if (state.text) Storage::WriteAllText(path, *state.text);
            state.unsaved = false;
            std::erase(cache.unsaved, key);
        } catch (const engine::StorageError& e) {
            if (failure.empty()) failure = e.what();
            // The first write decides: when it fails, the others would too.
            if (key == order.front()) break;
        }
    }
    if (failure.empty() && cache.intentOnDisk) {
        try {
            Storage::DeleteFile(intentPath);
            cache.intentOnDisk = false;
        } catch (const engine::StorageError& e) {
            // Harmless while it stays: it holds the values the files hold now,
            // and the next change of several keys replaces it.
            engine::Log::Warning(std::string("The record of a finished change stays: ") + e.what());
        }
    }
    if (failure.empty()) {
        if (cache.failing) engine::Log::Info("Saved values are written again; nothing is left unsaved.");
        cache.failing = false;
        return true;
    }
    if (!cache.failing) {
        std::string keys;
        for (const std::string& key : cache.unsaved) keys += (keys.empty() ? "\"" : ", \"") + key + "\"";
        engine::Log::Error("Progress cannot be saved (" + failure + "); unsaved: " + keys +
                           ". The game goes on and tries again at the next change.");
    }
    cache.failing = true;
    if (!cache.failedOnce) {
        cache.failedOnce = true;
        WriteFailedSignal()(failure);
    }
    return false;
}

namespace {
// The fewest significant digits that read back as `value` (the browser
// build's library has no floating-point to_chars).
template <class F>
std::string Shortest(F value, int maxDigits) {
    char buffer[40];
    for (int digits = 1;; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
        if (digits >= maxDigits || static_cast<F>(std::strtod(buffer, nullptr)) == value) return buffer;
    }
}
}  // namespace

std::string SavedValue<void>::ShortNumber(float value) { return Shortest(value, 9); }
std::string SavedValue<void>::ShortNumber(double value) { return Shortest(value, 17); }

std::string SavedValue<void>::MoveAside(const std::string& id) {
    return Storage::MoveAside(PathOf(id), MaxAsideFiles);
}

void SavedValue<void>::RefuseOutOfRange(const std::string& id, const std::string& text, const std::string& range,
                                        const std::string& fallback) {
    KeyState& state = TheCache().keys[id];
    if (std::find(state.refusalsTold.begin(), state.refusalsTold.end(), fallback) != state.refusalsTold.end()) return;
    state.refusalsTold.push_back(fallback);
    engine::Log::Warning("Saved value \"" + id + "\" holds " + engine::ShortQuote(text, 40) + ", outside " + range +
                         "; using the default " + fallback + ".");
}

void SavedValue<void>::SetAside(const std::string& id, const std::string& problem) {
    // The player's data is kept, never overwritten: the next write of this key
    // starts a fresh file while the unreadable one waits beside it.
    KeyState& state = TheCache().keys[id];
    state.text.reset();
    state.decoded.reset();
    state.setAside = true;
    std::string outcome;
    try {
        outcome = "moved it aside to \"" + MoveAside(id) + "\"";
    } catch (const engine::StorageError& e) {
        outcome = std::string("could not move it aside (") + e.what() + "), so it is not written over,";
        state.blocked = Storage::FileExists(PathOf(id)) || Storage::OddEntryExists(PathOf(id));
    }
    engine::Log::Error("Saved value \"" + id + "\" could not be read (" + engine::ShortQuote(problem, 400) + "); " + outcome +
                       " and using the default.");
}
