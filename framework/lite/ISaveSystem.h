#pragma once
// ISaveSystem: a keyed store of serialisable values.
//
// GetValue/SetValue are templates over the stored type. Their definitions
// live in framework/lite/SaveValues.h (it pulls in the JSON library); the
// common types below are compiled once into this module, so callers that
// only store those need nothing beyond this header:
//   bool, int, long long, float, double, std::string, std::vector<std::uint8_t>
//   (stored as Base64), std::vector<std::string>, std::vector<int>,
//   std::optional<std::string>, std::optional<int>.
// Any other type with nlohmann to_json/from_json works once the caller
// includes SaveValues.h.
//
// `savedToFileCallback` hears true after the file was written and false when
// the operation was refused; it is not called when the mode or the cool-down
// holds a write back. Refused keys raise std::invalid_argument.
#include <functional>
#include <string>
#include <vector>

#include "framework/lite/SaveMode.h"

namespace Halvorn::Lite {

using SavedToFileCallback = std::function<void(bool)>;

class ISaveSystem {
public:
    virtual ~ISaveSystem() = default;

    // `defaultValue` comes back for an absent key, for stored text that is not
    // JSON or not of type T, and for stored JSON null. When the default is
    // "none" (an empty std::optional or a null std::shared_ptr) a null value
    // raises "Trying to get value of type ..." and unreadable text raises
    // engine::JsonError instead.
    template <class T>
    T GetValue(const std::string& key, T defaultValue = T{}) const;
    template <class T>
    void SetValue(const std::string& key, const T& value, SaveMode saveMode = SaveMode::Normal,
                  SavedToFileCallback savedToFileCallback = nullptr);

    virtual void RemoveKey(const std::string& key, SaveMode saveMode = SaveMode::Normal,
                           SavedToFileCallback savedToFileCallback = nullptr) = 0;
    virtual void RemoveKeys(const std::vector<std::string>& keys, SaveMode saveMode = SaveMode::Normal,
                            SavedToFileCallback savedToFileCallback = nullptr) = 0;
    virtual void RemoveAllData(SavedToFileCallback savedToFileCallback = nullptr) = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual void SaveData(SaveMode saveMode = SaveMode::Normal, SavedToFileCallback savedToFileCallback = nullptr) = 0;

protected:
    // The stored JSON text of `key`, or nullptr when absent. Throws for an empty key.
    virtual const std::string* StoredText(const std::string& key) const = 0;
    // Checks the key (refusals report false, then throw), stores the text and
    // writes as the mode allows.
    virtual void StoreText(const std::string& key, std::string jsonText, SaveMode saveMode,
                           SavedToFileCallback savedToFileCallback) = 0;
};

}  // namespace Halvorn::Lite
