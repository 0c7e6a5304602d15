// Fuzzes the keyed save store with arbitrary store and digest files: open,
// read every key, rewrite, reopen.
//
// Input: the store file's bytes, then optionally a NUL byte and the digest
// file's bytes (without one, no digest file exists).
//
// Promises: opening never throws, whatever the files hold; every stored key
// reads as any type without throwing (a default stands in); a rewrite
// succeeds; and the reopened store passes its digest check and holds exactly
// what the first one held, plus the rewritten key.
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "framework/lite/SaveSystemJson.h"
#include "platform/io/Storage.h"
#include "tests/fuzz/FuzzSupport.h"

using Halvorn::Lite::SaveMode;
using Halvorn::Lite::SaveSystemJson;

namespace {

constexpr const char* kStore = "SaveData";

SaveSystemJson::Entries UserEntries(const SaveSystemJson& store) {
    SaveSystemJson::Entries user;
    for (const auto& entry : store.SavedData())
        if (!store.IsReservedKey(entry.first)) user.push_back(entry);
    return user;
}

std::string Show(const SaveSystemJson::Entries& entries) {
    std::string s;
    for (const auto& [k, v] : entries) s += "[" + k + "]=" + v + " ";
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string folder = zan::fuzz::PrivateDataFolder();
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    const std::string path = folder + "/" + kStore;
    engine::Storage::DeleteFile(path);
    engine::Storage::DeleteFile(path + "_hash");
    engine::Storage::WriteAllText(path, input.substr(0, split));
    if (split != std::string::npos) engine::Storage::WriteAllText(path + "_hash", input.substr(split + 1));

    std::optional<SaveSystemJson::Entries> before;
    {
        std::optional<SaveSystemJson> store;
        try {
            store.emplace(kStore, true, nullptr);
        } catch (const std::exception& e) {
            zan::fuzz::Broken("a store opens whatever its files hold", e.what());
        }
        for (const auto& [key, text] : UserEntries(*store)) {
            if (key.empty()) continue;  // an empty key is refused by every operation
            try {
                (void)store->GetValue<int>(key, -1);
                (void)store->GetValue<bool>(key, false);
                (void)store->GetValue<double>(key, 0.5);
                (void)store->GetValue<std::string>(key, "none");
                (void)store->GetValue<std::vector<int>>(key, {});
                (void)store->GetValue<std::vector<std::uint8_t>>(key, {});
            } catch (const std::exception& e) {
                zan::fuzz::Broken("a stored key reads as any type with a default", "[" + key + "]=" + text + ": " + e.what());
            }
        }
        bool saved = false;
        try {
            store->SetValue<int>("fuzzed", 7, SaveMode::Force, [&](bool ok) { saved = ok; });
        } catch (const std::exception& e) {
            zan::fuzz::Broken("a store can be rewritten", e.what());
        }
        zan::fuzz::Expect(saved, "a forced write reports that it saved");
        before = UserEntries(*store);
    }

    bool valid = false;
    bool heard = false;
    SaveSystemJson reopened(kStore, true, [&](bool ok) {
        heard = true;
        valid = ok;
    });
    zan::fuzz::Expect(heard && valid, "a store written by the game passes its digest check");
    const SaveSystemJson::Entries after = UserEntries(reopened);
    zan::fuzz::Expect(after == *before, "a reopened store holds what was written", Show(*before) + "| " + Show(after));
    zan::fuzz::Expect(reopened.GetValue<int>("fuzzed", -1) == 7, "the rewritten key reads back");
    return 0;
}
