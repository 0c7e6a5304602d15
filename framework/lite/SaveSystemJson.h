#pragma once
// SaveSystemJson: keyed values in one JSON file of the persistent data
// folder, rewritten whole at each write.
//
// File: one compact JSON object whose member values are all strings: a user
// key's string is the compact JSON text of its value; "_timestamp" holds the
// local time of the last write ("MM/dd/yyyy HH:mm:ss") and "_v" the write
// counter ("0" at the first write, then +1 per write). A 0-byte file is an
// empty store. Writes are atomic (temporary file + rename).
//
// A file that cannot be read, is larger than 1 MiB, nested too deep or is not
// a store is moved aside ("<file>.corrupt", then "<file>.corrupt.2", ...,
// the newest MaxAsideFiles kept) with a warning, and the store opens empty:
// the next write starts a new file instead of replacing the old one.
//
// With digests on, the sibling store <file>_hash keeps "hash": the Base64
// HMAC-MD5 of the store file as written, keyed by SaveSystemSettings. It is
// checked when the store is opened; a mismatch is reported (log line and
// callback) but the data is loaded anyway: what to do about it is the
// owner's call.
//
// The write cool-down runs on the engine's real (unscaled) clock: after a
// write, Normal writes are held back for `saveCooldownFrequency` seconds;
// a held-back change stays in memory until the next write that happens.
// Main thread only.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/lite/ISaveSystem.h"

namespace Halvorn::Lite {

class SaveSystemJson : public ISaveSystem {
public:
    using ValidityCallback = std::function<void(bool)>;
    using Entries = std::vector<std::pair<std::string, std::string>>;  // in file order

    static constexpr const char* timeStampSaveKey = "_timestamp";
    static constexpr const char* versionSaveKey = "_v";
    static constexpr int MaxAsideFiles = 5;  // set-aside copies of an unreadable file kept

    // Opens (loads) the store at once. `saveDataValid` hears the digest check
    // of an existing file; it is not called for a new file or with digests off.
    explicit SaveSystemJson(std::string fileName = "SaveData", bool saveCooldown = false,
                            float saveCooldownFrequency = 1, bool useHash = true,
                            ValidityCallback saveDataValid = nullptr);
    // Cool-down off, frequency 1. Pass nullptr for no callback.
    SaveSystemJson(std::string fileName, bool useHash, ValidityCallback saveDataValid);

    void RemoveKey(const std::string& key, SaveMode saveMode = SaveMode::Normal,
                   SavedToFileCallback savedToFileCallback = nullptr) override;
    void RemoveKeys(const std::vector<std::string>& keys, SaveMode saveMode = SaveMode::Normal,
                    SavedToFileCallback savedToFileCallback = nullptr) override;
    void RemoveAllData(SavedToFileCallback savedToFileCallback = nullptr) override;
    bool HasKey(const std::string& key) const override;
    void SaveData(SaveMode saveMode = SaveMode::Normal, SavedToFileCallback savedToFileCallback = nullptr) override;

    // True when the file did not exist when the store was opened; false after any write.
    bool IsEmptySave() const { return _isEmptySave; }
    const Entries& SavedData() const { return _savedData; }
    const std::string& Path() const { return _path; }
    // Whether the file matches its stored digest. An empty or missing file is
    // valid; a non-empty file without a stored digest is not.
    bool IsSaveDataValid() const;
    bool IsReservedKey(const std::string& key) const;

protected:
    const std::string* StoredText(const std::string& key) const override;
    void StoreText(const std::string& key, std::string jsonText, SaveMode saveMode,
                   SavedToFileCallback savedToFileCallback) override;

private:
    void LoadData(const ValidityCallback& saveDataValid);
    void ReportValidity(const ValidityCallback& saveDataValid, bool valid) const;
    // Moves the file aside as "<file>.corrupt" (see Storage::MoveAside), saying why.
    void SetAside(const std::string& problem);
    void CreateEmptyFile();
    bool IsTextValid(const std::string& text) const;
    void SetHash();
    std::optional<std::string> GetSavedHash() const;         // raw digest bytes
    std::string CreateAndGetHash(const std::string& path) const;  // raw digest bytes
    std::string* Find(const std::string& key);
    const std::string* Find(const std::string& key) const;
    void Put(const std::string& key, std::string text);
    bool Erase(const std::string& key);
    bool InsideCooldown() const;
    std::string NextVersion();

    std::string _fileName = "SaveData";
    bool _saveCooldown = false;
    float _saveCooldownFrequency = 1;
    bool _useHash = true;
    std::vector<std::string> _reservedKeys{timeStampSaveKey, versionSaveKey};
    double _lastSaveTime = 0;  // real seconds of this instance's last write
    bool _hasSaved = false;    // a write happened (real time may still read 0 before the first frame)
    bool _isEmptySave = false;
    Entries _savedData;
    std::string _path;
};

}  // namespace Halvorn::Lite
