/*
 * Keeps each saved value as a JSON text file named by its id, all in one folder under the
 * persistent data path. The codecs turn values into text and back; a Read that fails returns false
 * with a reason, in the form SetAside puts in its log line. The folder functions below them handle
 * plain text and know nothing of the value's type. Reset removes the whole folder and then signals
 * it.
 */
#include "game/flow/SavedValue.h"

#include <limits>

#include "platform/core/Log.h"
#include "platform/io/Json.h"
#include "platform/io/Storage.h"

using engine::Json;
using engine::Storage;

namespace {

// Parses the text of a saved file; false with `problem` set when it is not JSON.
bool ParseText(const std::string& text, Json& out, std::string& problem) {
    // Only a parse error becomes a problem text; any other exception passes on to the caller.
    try {
        out = engine::ParseJson(text, "file");
        return true;
    } catch (const engine::JsonError& e) {
        problem = e.what();
        return false;
    }
}

// Names just the JSON type, for the problem texts of the codecs, and leaves the content out.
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
    // Unsigned values must be tested first, because is_number_integer accepts them too:
    // 18446744073709551615 would become -1 in the signed read below and pass.
    if (j.is_number_unsigned()) return j.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    if (!j.is_number_integer()) return false;
    auto v = j.get<std::int64_t>();
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}

}  // namespace

// ------------------------------------------------------------------ codecs

std::string SavedValueCodec<int>::Write(const int& value) { return engine::DumpCompact(Json(value)); }
// The output is assigned after the last check, so a failed read leaves the caller's value as it
// was. The bool, float and string codecs keep the same rule.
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
    // Numbers are not converted: a file holding 1 is refused, not read as true.
    if (!j.is_boolean()) {
        problem = "expected true or false, got " + Describe(j);
        return false;
    }
    out = j.get<bool>();
    return true;
}

std::string SavedValueCodec<float>::Write(const float& value) { return engine::DumpCompact(Json(value)); }
bool SavedValueCodec<float>::Read(const std::string& text, float& out, std::string& problem) {
    Json j;
    if (!ParseText(text, j, problem)) return false;
    // Whole numbers are accepted as well, so a file holding 3 reads as 3.0.
    if (!j.is_number()) {
        problem = "expected a number, got " + Describe(j);
        return false;
    }
    out = j.get<float>();
    return true;
}

std::string SavedValueCodec<std::string>::Write(const std::string& value) { return engine::DumpCompact(Json(value)); }
bool SavedValueCodec<std::string>::Read(const std::string& text, std::string& out, std::string& problem) {
    Json j;
    if (!ParseText(text, j, problem)) return false;
    // The text must be a quoted JSON string; bare words already fail in ParseText.
    if (!j.is_string()) {
        problem = "expected a string, got " + Describe(j);
        return false;
    }
    out = j.get<std::string>();
    return true;
}

std::string SavedValueCodec<SavedIntDictionary>::Write(const SavedIntDictionary& value) {
    // Made an object from the start, so an empty dictionary is not written as null, which Read
    // refuses.
    Json j = Json::object();
    for (const auto& [name, level] : value) j[name] = level;
    return engine::DumpCompact(j);
}
// Unlike the single-value codecs, this one fills the output while it checks. After a bad member
// the earlier ones are already in it and its old content is gone, so use it only when the result
// is true.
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

// ------------------------------------------------------------ the folder

std::string SavedValue<void>::ContextPath() { return Storage::PersistentDataPath() + "/" + context; }

namespace {
// Built on first use, so even code running during static initialisation can subscribe. Reset and
// WasReset share this one signal.
engine::Signal<>& ResetSignal() {
    static engine::Signal<> s;
    return s;
}
}  // namespace

engine::Event<>& SavedValue<void>::WasReset() { return ResetSignal(); }

void SavedValue<void>::Reset() {
    const std::string path = ContextPath();
    if (Storage::DirectoryExists(path)) Storage::DeleteDirectory(path);
    // Sent after the deletion, so a subscriber that reads its value again finds no old file. It is
    // sent even when there was no folder to delete.
    ResetSignal()();
}

// The id becomes the file name unchanged, so it must be valid as one, and two values with the same
// id share a file.
std::string SavedValue<void>::PathOf(const std::string& id) { return ContextPath() + "/" + id; }

// An empty optional means that no file exists, which differs from a file with empty text. Errors
// while reading are not caught here.
std::optional<std::string> SavedValue<void>::ReadText(const std::string& id) {
    const std::string path = PathOf(id);
    if (!Storage::FileExists(path)) return std::nullopt;
    return Storage::ReadAllText(path);
}

void SavedValue<void>::WriteText(const std::string& id, const std::string& text) {
    const std::string folder = ContextPath();
    // The folder is missing before the first save and again after Reset, so each write checks for
    // it.
    if (!Storage::DirectoryExists(folder)) Storage::CreateDirectory(folder);
    Storage::WriteAllText(PathOf(id), text);
}

void SavedValue<void>::SetAside(const std::string& id, const std::string& problem) {
    // The player's data is kept, never overwritten: the next write of this key
    // starts a fresh file while the unreadable one waits beside it.
    const std::string path = PathOf(id);
    const std::string aside = path + ".corrupt";
    std::string outcome;
    // A failed move is caught and only changes the wording of the log line, so the caller can
    // still go on with the default. The unreadable file then stays under its own name.
    try {
        Storage::MoveFile(path, aside);
        outcome = "moved it aside to \"" + id + ".corrupt\"";
    } catch (const engine::StorageError& e) {
        outcome = std::string("could not move it aside (") + e.what() + ")";
    }
    engine::Log::Error("Saved value \"" + id + "\" could not be read (" + problem + "); " + outcome +
                       " and using the default.");
}
