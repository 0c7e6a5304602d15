/*
 * Keeps keys and their JSON texts in memory and mirrors them to one file, a JSON object whose
 * members are all strings. The constructor loads that file; lookups are then answered from
 * _savedData, and changes go through Put or Erase and on to SaveData, which decides by mode and
 * cool-down whether to write. With _useHash, a digest of the written file is kept in a second
 * store of this same class, whose file name has "_hash" added. A file that cannot be read or
 * parsed is set aside and the store opens empty, instead of failing the constructor.
 */
#include "framework/lite/SaveSystemJson.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <stdexcept>

#include "framework/lite/SaveSystemSettings.h"
#include "framework/lite/SaveValues.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/io/Digest.h"
#include "platform/io/Json.h"
#include "platform/io/Storage.h"

namespace Halvorn::Lite {

namespace {

constexpr const char* keyMustHaveValue = "Key must have a value";
constexpr const char* hashKey = "hash";
constexpr const char* hashFileSuffix = "_hash";

void Report(const SavedToFileCallback& cb, bool result) {
    if (cb) cb(result);
}

// Real (unscaled) seconds; 0 when no engine runs (tools, benchmarks).
double RealNow() { return engine::Engine::Exists() ? engine::Engine::Current().RealTime() : 0.0; }

// Local date and time, "MM/dd/yyyy HH:mm:ss" (24-hour clock).
std::string LocalTimestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The text takes 19 characters and a terminator for a four-digit year, so 32 bytes are enough.
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%m/%d/%Y %H:%M:%S", &local);
    return buffer;
}

}  // namespace

SaveSystemJson::SaveSystemJson(std::string fileName, bool saveCooldown, float saveCooldownFrequency, bool useHash,
                               ValidityCallback saveDataValid)
    : _fileName(std::move(fileName)),
      _saveCooldown(saveCooldown),
      _saveCooldownFrequency(saveCooldownFrequency),
      _useHash(useHash) {
    // Uses the member, as the parameter has been moved from. LoadData needs the path and the hash
    // setting, so it runs last; it may call saveDataValid before the constructor has returned.
    _path = engine::Storage::PersistentDataPath() + "/" + _fileName;
    LoadData(saveDataValid);
}

// Switches the cool-down off, so Normal saves write each time and the frequency of 1 is not
// consulted.
SaveSystemJson::SaveSystemJson(std::string fileName, bool useHash, ValidityCallback saveDataValid)
    : SaveSystemJson(std::move(fileName), false, 1, useHash, std::move(saveDataValid)) {}

// ------------------------------------------------------------------ opening

void SaveSystemJson::LoadData(const ValidityCallback& saveDataValid) {
    _savedData.clear();
    if (engine::Storage::OddEntryExists(_path)) SetAside("it is not a regular file (a FIFO, a device or a broken link)");
    if (!engine::Storage::FileExists(_path)) {
        CreateEmptyFile();
        return;
    }
    // The text is read once, before the digest is checked: a file that
    // cannot be read is set aside like any unreadable saved file, and the
    // store opens empty beside it.
    std::string text;
    try {
        text = engine::Storage::ReadAllText(_path);
        engine::CheckJsonLimits(text, _fileName, engine::DataJsonLimits);
    } catch (const engine::StorageError& e) {
        ReportValidity(saveDataValid, false);
        SetAside(e.what());
        CreateEmptyFile();
        return;
    } catch (const engine::JsonError& e) {
        ReportValidity(saveDataValid, false);
        SetAside(e.what());
        CreateEmptyFile();
        return;
    }
    // The result is only reported: the entries are loaded whether or not the digest matches. The
    // callback runs before parsing, so the store is still empty at that moment.
    if (_useHash) ReportValidity(saveDataValid, IsTextValid(text));
    // CreateEmptyFile leaves a file of no bytes, which is not valid JSON but is a valid empty
    // store.
    if (text.empty()) return;
    try {
        auto doc = nlohmann::ordered_json::parse(text);
        if (!doc.is_object()) throw std::invalid_argument("not an object of keys");
        // Filled apart from _savedData and moved in only after every member has passed, so a bad
        // member halfway leaves no partial store.
        Entries entries;
        for (auto& [key, value] : doc.items()) {
            // Values are JSON kept as text: {"coins":"5"} is a store, while {"coins":5} is refused
            // and the file set aside.
            if (!value.is_string()) throw std::invalid_argument("member \"" + engine::ShortQuote(key, 60) + "\" is no text");
            entries.emplace_back(key, value.get<std::string>());
        }
        _savedData = std::move(entries);
    } catch (const std::exception& e) {
        // Not a store: kept aside, never written over, and the store starts empty.
        SetAside(std::string("not a store: ") + engine::ShortQuote(e.what(), 200));
        CreateEmptyFile();
    }
}

void SaveSystemJson::ReportValidity(const ValidityCallback& saveDataValid, bool valid) const {
    // Stores without a digest, the digest stores among them, neither log nor call back.
    if (!_useHash) return;
    engine::Log::Info(std::string("HALVORN LITE: Save data valid: ") + (valid ? "True" : "False"));
    if (saveDataValid) saveDataValid(valid);
}

// A failed move is logged and not passed on, so opening continues either way.
void SaveSystemJson::SetAside(const std::string& problem) {
    try {
        const std::string aside = engine::Storage::MoveAside(_path, MaxAsideFiles);
        engine::Log::Warning("HALVORN LITE: Save file " + _fileName + " could not be read (" + problem +
                             "); moved it aside to \"" + aside + "\" and starting empty");
    } catch (const engine::StorageError& e) {
        engine::Log::Warning("HALVORN LITE: Save file " + _fileName + " could not be read (" + problem +
                             ") nor moved aside (" + e.what() + "); starting empty");
    }
}

// Writes only where no file exists, so a file that SetAside could not move is not emptied here.
void SaveSystemJson::CreateEmptyFile() {
    // Opening only marks the store's place; the first save writes it for
    // real, and reports its own failure to its caller.
    if (!engine::Storage::FileExists(_path)) {
        try {
            engine::Storage::WriteAllText(_path, "");
        } catch (const engine::StorageError& e) {
            engine::Log::Warning("HALVORN LITE: Save file " + _fileName + " could not be created yet: " + e.what());
        }
    }
    _isEmptySave = true;
}

bool SaveSystemJson::IsTextValid(const std::string& text) const {
    // A newly created file has no digest yet, so empty text counts as valid.
    if (text.empty()) return true;
    auto saved = GetSavedHash();
    if (!saved) return false;
    const auto& key = SaveSystemSettings::HashKey();
    if (!key) return false;
    // Both sides are encoded with the same setting, so equal bytes give equal text.
    return engine::Digest::HexEncode(*saved, true) ==
           engine::Digest::HexEncode(engine::Digest::HmacMd5(*key, text), true);
}

bool SaveSystemJson::IsSaveDataValid() const {
    try {
        // Checks the file as it is now, not the entries in memory; an absent file counts as valid,
        // like an empty one.
        if (!engine::Storage::FileExists(_path)) return true;
        return IsTextValid(engine::Storage::ReadAllText(_path));
    } catch (const engine::StorageError&) {
        return false;  // a file that cannot be read cannot be checked
    }
}

// ------------------------------------------------------------------ digest

std::optional<std::string> SaveSystemJson::GetSavedHash() const {
    // Opened with useHash false, or each digest store would look for a digest of its own without
    // end. Opening also creates the digest file when it is absent, although this method is const.
    SaveSystemJson digestStore(_fileName + hashFileSuffix, false, nullptr);
    auto bytes = digestStore.GetValue<std::vector<std::uint8_t>>(hashKey, {});
    // An absent entry comes back as the empty default, which is how a missing digest is told from
    // a stored one.
    if (bytes.empty()) return std::nullopt;
    return std::string(bytes.begin(), bytes.end());
}

std::string SaveSystemJson::CreateAndGetHash(const std::string& path) const {
    const auto& key = SaveSystemSettings::HashKey();
    if (!key) return {};
    return engine::Digest::HmacMd5(*key, engine::Storage::ReadAllText(path));
}

void SaveSystemJson::SetHash() {
    // Reads the file back, so the digest covers the bytes on disk; SetHash therefore has to follow
    // the write.
    std::string digest = CreateAndGetHash(_path);
    if (digest.empty()) return;  // no key configured: already reported by the settings
    SaveSystemJson digestStore(_fileName + hashFileSuffix, false, nullptr);
    digestStore.SetValue(hashKey, std::vector<std::uint8_t>(digest.begin(), digest.end()), SaveMode::Normal);
}

// ------------------------------------------------------------------ writing

bool SaveSystemJson::InsideCooldown() const {
    // With a last save at 10.0 s and a frequency of 1, a Normal save at 10.5 s is held back and
    // one at 11.0 s goes through. The first save is never held back.
    return _hasSaved && _saveCooldown && RealNow() < _lastSaveTime + _saveCooldownFrequency;
}

std::string SaveSystemJson::NextVersion() {
    const std::string* current = Find(versionSaveKey);
    if (!current) return "0";
    long long v = 0;
    auto [end, ec] = std::from_chars(current->data(), current->data() + current->size(), v);
    // The whole text must be a number from 0 up to one below the maximum, so that adding 1 cannot
    // overflow. "4" gives "5", while "4x" stops at the x and gives "0".
    if (ec != std::errc() || end != current->data() + current->size() || v < 0 || v == INT64_MAX) {
        // A damaged counter cannot be increased; restarting it keeps the data writable.
        engine::Log::Warning("HALVORN LITE: Save file " + _fileName + " has an unreadable write counter; restarting it at 0");
        return "0";
    }
    return std::to_string(v + 1);
}

void SaveSystemJson::SaveData(SaveMode saveMode, SavedToFileCallback savedToFileCallback) {
    if (saveMode == SaveMode::Skip) return;
    // The change stays in memory and reaches the file with the next save that does write.
    if (saveMode == SaveMode::Normal && InsideCooldown()) return;

    // Put in before the object is built, so the file carries the time and count of this very
    // write; the returns above leave both as they were.
    Put(timeStampSaveKey, LocalTimestamp());
    Put(versionSaveKey, NextVersion());
    _isEmptySave = false;

    nlohmann::ordered_json doc = nlohmann::ordered_json::object();
    for (auto& [key, text] : _savedData) doc[key] = text;
    // Writes compact JSON. The replace handler swaps invalid UTF-8 for a replacement character,
    // where the default would throw and stop the save.
    engine::Storage::WriteAllText(_path, doc.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
    // The digest is written before the caller hears "saved", so a true
    // report always means file and digest agree.
    if (_useHash) SetHash();
    // Reached only after the writes went through: a write that throws starts no cool-down and
    // reports no success.
    if (_saveCooldown) {
        _lastSaveTime = RealNow();
        _hasSaved = true;
    }
    Report(savedToFileCallback, true);
}

void SaveSystemJson::StoreText(const std::string& key, std::string jsonText, SaveMode saveMode,
                               SavedToFileCallback savedToFileCallback) {
    if (key.empty()) {
        // The callback hears the refusal before the exception leaves, and nothing has been stored
        // yet.
        Report(savedToFileCallback, false);
        throw std::invalid_argument(keyMustHaveValue);
    }
    if (IsReservedKey(key)) {
        Report(savedToFileCallback, false);
        throw std::invalid_argument(key + " is reserved for SaveSystem and cannot be set by user");
    }
    // Memory changes first, whatever the mode. SaveData enters its own stamps through Put as well,
    // past the reserved-key check above.
    Put(key, std::move(jsonText));
    SaveData(saveMode, std::move(savedToFileCallback));
}

void SaveSystemJson::RemoveKey(const std::string& key, SaveMode saveMode, SavedToFileCallback savedToFileCallback) {
    if (IsReservedKey(key)) {
        Report(savedToFileCallback, false);
        throw std::invalid_argument(key + " is reserved for SaveSystem and cannot be removed by user");
    }
    if (key.empty()) {
        Report(savedToFileCallback, false);
        throw std::invalid_argument(keyMustHaveValue);
    }
    // An absent key changes nothing, so no write follows and the callback hears false.
    if (Erase(key)) SaveData(saveMode, std::move(savedToFileCallback));
    else Report(savedToFileCallback, false);
}

void SaveSystemJson::RemoveKeys(const std::vector<std::string>& keys, SaveMode saveMode,
                                SavedToFileCallback savedToFileCallback) {
    bool removed = false;
    for (const auto& key : keys) {
        if (key.empty()) throw std::invalid_argument(keyMustHaveValue);
        if (IsReservedKey(key)) {
            Report(savedToFileCallback, false);
            throw std::invalid_argument(key + " is reserved for SaveSystem and cannot be removed by user");
        }
        // Erase stands first on purpose: with the operands swapped, the first success would
        // short-circuit the rest and leave later keys in place.
        removed = Erase(key) || removed;
    }
    if (removed) SaveData(saveMode, std::move(savedToFileCallback));
}

void SaveSystemJson::RemoveAllData(SavedToFileCallback savedToFileCallback) {
    // Drops the write counter too, so the forced save that follows leaves a file with only a new
    // time stamp and the count "0".
    _savedData.clear();
    SaveData(SaveMode::Force, std::move(savedToFileCallback));
}

// ------------------------------------------------------------------ reading

bool SaveSystemJson::HasKey(const std::string& key) const {
    if (key.empty()) throw std::invalid_argument(keyMustHaveValue);
    return Find(key) != nullptr;
}

// The result points into the store itself, so copy the text before changing any entry.
const std::string* SaveSystemJson::StoredText(const std::string& key) const {
    if (key.empty()) throw std::invalid_argument(keyMustHaveValue);
    return Find(key);
}

bool SaveSystemJson::IsReservedKey(const std::string& key) const {
    return std::find(_reservedKeys.begin(), _reservedKeys.end(), key) != _reservedKeys.end();
}

// ------------------------------------------------------------------ entries

std::string* SaveSystemJson::Find(const std::string& key) {
    for (auto& [k, v] : _savedData)
        if (k == key) return &v;
    return nullptr;
}

const std::string* SaveSystemJson::Find(const std::string& key) const {
    for (auto& [k, v] : _savedData)
        if (k == key) return &v;
    return nullptr;
}

// Replaces an existing text in place, so a key occurs once and keeps its position in the file; new
// keys go to the end.
void SaveSystemJson::Put(const std::string& key, std::string text) {
    if (std::string* existing = Find(key)) *existing = std::move(text);
    else _savedData.emplace_back(key, std::move(text));
}

bool SaveSystemJson::Erase(const std::string& key) {
    auto it = std::find_if(_savedData.begin(), _savedData.end(), [&](const auto& e) { return e.first == key; });
    if (it == _savedData.end()) return false;
    _savedData.erase(it);
    return true;
}

}  // namespace Halvorn::Lite
