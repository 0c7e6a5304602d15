/*
 * Pins down the file format and behaviour of SaveSystemJson: a JSON object where each user value
 * is kept as a string of its own JSON text, beside the reserved _timestamp and _v, with a keyed
 * digest in a second file that adds _hash to the name. Changes go to memory first; whether they
 * reach the file depends on the save mode and the cool-down, so tests compare the store with the
 * text on disk. Opening also checks the digest and sets an unusable file aside. The key settings
 * are shared static state, reloaded around each test.
 */
#include "framework/lite/SaveSystemJson.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <regex>

#include "framework/lite/SaveSystemSettings.h"
#include "framework/lite/SaveValues.h"
#include "platform/core/Log.h"
#include "platform/io/Digest.h"
#include "platform/io/Json.h"
#include "platform/io/Storage.h"
#include "tests/support/TestEngine.h"

using Halvorn::Lite::SaveMode;
using Halvorn::Lite::SaveSystemJson;
using Halvorn::Lite::SaveSystemSettings;
using engine::Storage;

namespace {

// Records every report a callback receives.
struct Calls {
    std::vector<bool> results;
    Halvorn::Lite::SavedToFileCallback Callback() {
        // The callback holds a pointer to this object, which therefore has to outlive every write
        // that may report to it.
        return [this](bool ok) { results.push_back(ok); };
    }
};

class SaveSystemJsonTest : public zan::testing::EngineTest {
protected:
    // Reloading drops a key override left by an earlier test, since the settings outlive a single
    // store.
    void SetUp() override { SaveSystemSettings::Reload(); }
    void TearDown() override {
        SaveSystemSettings::Reload();
        EngineTest::TearDown();
    }
    std::string PathOf(const std::string& name) const { return DataDir() + "/" + name; }
    std::string Read(const std::string& name) const { return Storage::ReadAllText(PathOf(name)); }
    void Write(const std::string& name, const std::string& text) const { Storage::WriteAllText(PathOf(name), text); }
    // The main store of the game: cool-down 1 s, digests on.
    std::unique_ptr<SaveSystemJson> OpenMain(SaveSystemJson::ValidityCallback cb = nullptr) {
        return std::make_unique<SaveSystemJson>("SaveData", true, 1.0f, true, std::move(cb));
    }
    // Parses what is on disk, not what the store has in memory. Members come back as strings, so a
    // saved 2 compares equal to "2".
    engine::Json ReadJson(const std::string& name) const { return engine::Json::parse(Read(name)); }
};

TEST_F(SaveSystemJsonTest, OpeningWithoutFileCreatesEmptyStoreWithoutCheck) {
    engine::LogCapture log;
    int called = 0;
    SaveSystemJson store("SaveData", true, [&](bool) { ++called; });
    // True because no file was there; the constructor then made an empty one. With nothing to
    // verify, the callback is not called.
    EXPECT_TRUE(store.IsEmptySave());
    EXPECT_TRUE(Storage::FileExists(PathOf("SaveData")));
    EXPECT_EQ(Read("SaveData"), "");
    EXPECT_EQ(called, 0);
    EXPECT_FALSE(log.Contains("HALVORN LITE"));
    EXPECT_EQ(store.Path(), PathOf("SaveData"));
}

TEST_F(SaveSystemJsonTest, OpeningEmptyExistingFileIsValid) {
    Write("SaveData", "");
    engine::LogCapture log;
    std::vector<bool> results;
    SaveSystemJson store("SaveData", true, [&](bool ok) { results.push_back(ok); });
    // An existing file, even one without content, is not an empty save in this sense, and it
    // passes the check though the test wrote no digest file.
    EXPECT_FALSE(store.IsEmptySave());
    EXPECT_EQ(log.Texts(engine::LogLevel::Info), std::vector<std::string>{"HALVORN LITE: Save data valid: True"});
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_TRUE(store.SavedData().empty());
}

// "MM/dd/yyyy" of the local date at `t`.
std::string LocalMonthDayYear(std::time_t t) {
    std::tm local{};
    localtime_r(&t, &local);
    char buffer[16];
    std::strftime(buffer, sizeof buffer, "%m/%d/%Y", &local);
    return buffer;
}

TEST_F(SaveSystemJsonTest, FileHoldsCompactStringMembersInOrder) {
    const std::time_t before = std::time(nullptr);
    SaveSystemJson store("Layout", false, nullptr);
    store.SetValue("n", 5);
    store.SetValue("flag", true);
    store.SetValue("text", std::string("a\"bc"));
    store.SetValue("bytes", std::vector<std::uint8_t>{1, 2, 3});
    store.SetValue("list", std::vector<int>{1, 2});

    std::string text = Read("Layout");
    std::smatch m;
    // Five writes leave _v at 4, because the first one writes 0. The reserved members follow n,
    // since they were added by that first write, and later keys come after them. Text is escaped
    // twice: once as JSON text of its own, once more as a string in the file.
    ASSERT_TRUE(std::regex_match(text, m,
        std::regex(R"re(\{"n":"5","_timestamp":"(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d)","_v":"4","flag":"true",)re"
                   R"re("text":"\\"a\\\\\\"bc\\"","bytes":"\\"AQID\\"","list":"\[1,2\]"\})re")))
        << text;
    // Month first: the date of the write (either side of a midnight passing meanwhile).
    const std::string date = m[1].str().substr(0, 10);
    EXPECT_TRUE(date == LocalMonthDayYear(before) || date == LocalMonthDayYear(std::time(nullptr))) << date;
    EXPECT_FALSE(store.IsEmptySave());

    // A second instance reads everything back through the file.
    SaveSystemJson reopened("Layout", false, nullptr);
    EXPECT_EQ(reopened.GetValue<int>("n"), 5);
    EXPECT_TRUE(reopened.GetValue<bool>("flag"));
    EXPECT_EQ(reopened.GetValue<std::string>("text"), "a\"bc");
    EXPECT_EQ(reopened.GetValue<std::vector<std::uint8_t>>("bytes"), (std::vector<std::uint8_t>{1, 2, 3}));
    // Reserved keys cannot be set by a caller, but they can be read.
    EXPECT_EQ(reopened.GetValue<int>(SaveSystemJson::versionSaveKey, -1), 4);
    EXPECT_TRUE(reopened.HasKey("_timestamp"));
}

struct Loadout {
    std::string name;
    std::vector<int> levels;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Loadout, name, levels)
};

TEST_F(SaveSystemJsonTest, StoresObjectsThroughTheirJsonForm) {
    SaveSystemJson store("Objects", false, nullptr);
    store.SetValue("loadout", Loadout{"Ember", {0, 3}});
    // Inside the value the members are sorted by name, levels before name, whatever their order in
    // the struct; the store's own members keep insertion order.
    EXPECT_EQ(ReadJson("Objects")["loadout"], R"({"levels":[0,3],"name":"Ember"})");
    auto back = store.GetValue<Loadout>("loadout");
    EXPECT_EQ(back.name, "Ember");
    EXPECT_EQ(back.levels, (std::vector<int>{0, 3}));
}

TEST_F(SaveSystemJsonTest, CooldownHoldsNormalWritesOnRealTime) {
    auto store = OpenMain();
    Calls calls;
    store->SetValue("a", 1, SaveMode::Normal, calls.Callback());  // real time 0: the first write is never held back
    EXPECT_EQ(calls.results, std::vector<bool>{true});

    Eng().SetTimeScale(0);  // the cool-down ignores the time scale
    Seconds(0.5);
    store->SetValue("b", 2, SaveMode::Normal, calls.Callback());
    EXPECT_EQ(calls.results.size(), 1u) << "held-back write must not report";
    // The held-back value is already in memory, and the next write that passes carries it along.
    EXPECT_EQ(store->GetValue<int>("b"), 2);
    EXPECT_FALSE(ReadJson("SaveData").contains("b"));
    EXPECT_EQ(ReadJson("SaveData")["_v"], "0");

    store->SaveData(SaveMode::Force, calls.Callback());
    EXPECT_EQ(calls.results, (std::vector<bool>{true, true}));
    EXPECT_EQ(ReadJson("SaveData")["b"], "2");
    EXPECT_EQ(ReadJson("SaveData")["_v"], "1");

    // The forced write restarted the cool-down; a second later Normal writes pass again.
    Seconds(0.5);
    store->SetValue("c", 3, SaveMode::Normal, calls.Callback());
    EXPECT_EQ(calls.results.size(), 2u);
    Seconds(0.6);
    // 1.1 s have passed since the forced write, more than the cool-down of 1 s. The write takes
    // the whole memory, so c, held back at 0.5 s, goes out with d.
    store->SetValue("d", 4, SaveMode::Normal, calls.Callback());
    EXPECT_EQ(calls.results.size(), 3u);
    EXPECT_EQ(ReadJson("SaveData")["c"], "3");
    EXPECT_EQ(ReadJson("SaveData")["_v"], "2");
}

TEST_F(SaveSystemJsonTest, SkipChangesMemoryOnly) {
    SaveSystemJson store("Skip", false, nullptr);
    store.SetValue("a", 1);
    std::string before = Read("Skip");
    Calls calls;
    store.SetValue("a", 9, SaveMode::Skip, calls.Callback());
    EXPECT_EQ(store.GetValue<int>("a"), 9);
    EXPECT_EQ(Read("Skip"), before);
    // Skip makes no attempt to write, so there is no outcome to report.
    EXPECT_TRUE(calls.results.empty());
}

TEST_F(SaveSystemJsonTest, RefusedKeysReportFalseThenThrow) {
    SaveSystemJson store("Keys", false, nullptr);
    struct Case {
        const char* what;
        std::function<void(Halvorn::Lite::SavedToFileCallback)> call;
        const char* message;
        // Whether the callback gets false before the exception. An empty key inside a batch throws
        // without a report, while a reserved one reports; the reading calls take no callback at
        // all.
        bool reports;
    };
    const Case cases[] = {
        {"set empty", [&](auto cb) { store.SetValue("", 1, SaveMode::Normal, cb); }, "Key must have a value", true},
        {"set _v", [&](auto cb) { store.SetValue("_v", 1, SaveMode::Normal, cb); },
         "_v is reserved for SaveSystem and cannot be set by user", true},
        {"set _timestamp", [&](auto cb) { store.SetValue("_timestamp", 1, SaveMode::Force, cb); },
         "_timestamp is reserved for SaveSystem and cannot be set by user", true},
        {"remove empty", [&](auto cb) { store.RemoveKey("", SaveMode::Normal, cb); }, "Key must have a value", true},
        {"remove _v", [&](auto cb) { store.RemoveKey("_v", SaveMode::Normal, cb); },
         "_v is reserved for SaveSystem and cannot be removed by user", true},
        {"remove many, empty", [&](auto cb) { store.RemoveKeys({"x", ""}, SaveMode::Normal, cb); },
         "Key must have a value", false},
        {"remove many, reserved", [&](auto cb) { store.RemoveKeys({"_timestamp"}, SaveMode::Normal, cb); },
         "_timestamp is reserved for SaveSystem and cannot be removed by user", true},
        {"has empty", [&](auto) { (void)store.HasKey(""); }, "Key must have a value", false},
        {"get empty", [&](auto) { (void)store.GetValue<int>("", 0); }, "Key must have a value", false},
    };
    for (const auto& c : cases) {
        Calls calls;
        try {
            c.call(calls.Callback());
            ADD_FAILURE() << c.what << ": no error";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), c.message) << c.what;
        }
        EXPECT_EQ(calls.results, c.reports ? std::vector<bool>{false} : std::vector<bool>{}) << c.what;
    }
    EXPECT_EQ(Read("Keys"), "") << "nothing refused may be written";
    EXPECT_TRUE(store.IsReservedKey("_v"));
    EXPECT_FALSE(store.IsReservedKey("_V"));
}

TEST_F(SaveSystemJsonTest, NullAndUnreadableValues) {
    // Three members a caller may meet: a saved null, text that is not JSON, and a number that is
    // later asked for as a string.
    Write("Values", R"({"nothing":"null","garbage":"not json","number":"5"})");
    SaveSystemJson store("Values", false, nullptr);

    EXPECT_EQ(store.GetValue<int>("nothing", 7), 7);
    EXPECT_EQ(store.GetValue<std::optional<std::string>>("nothing", std::string("d")), "d");
    // With null both saved and as the default there is nothing to return, so the call has to throw
    // and name the type.
    try {
        (void)store.GetValue<std::optional<std::string>>("nothing", std::nullopt);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Trying to get value of type std::optional<std::string> from save system. "
                  "The saved value and default value was null");
    }

    EXPECT_EQ(store.GetValue<int>("garbage", 3), 3);
    EXPECT_EQ(store.GetValue<std::string>("number", "x"), "x") << "wrong type gives the default";
    // Without a usable default the parse error itself comes out, whereas the int read above
    // swallowed it and returned 3.
    EXPECT_THROW((void)store.GetValue<std::optional<std::string>>("garbage", std::nullopt), engine::JsonError);
    EXPECT_EQ(store.GetValue<int>("absent", 11), 11);
}

TEST_F(SaveSystemJsonTest, RemovingKeys) {
    SaveSystemJson store("Remove", false, nullptr);
    store.SetValue("a", 1);
    store.SetValue("b", 2);
    store.SetValue("c", 3);
    const std::string before = Read("Remove");

    Calls calls;
    store.RemoveKey("absent", SaveMode::Normal, calls.Callback());
    EXPECT_EQ(calls.results, std::vector<bool>{false});
    // A batch of absent keys, or an empty one, stays silent, unlike the single removal above,
    // which reported false.
    store.RemoveKeys({"absent", "other"}, SaveMode::Normal, calls.Callback());
    store.RemoveKeys({}, SaveMode::Normal, calls.Callback());
    EXPECT_EQ(calls.results.size(), 1u);
    EXPECT_EQ(Read("Remove"), before);

    store.RemoveKey("a", SaveMode::Normal, calls.Callback());
    EXPECT_EQ(calls.results, (std::vector<bool>{false, true}));
    EXPECT_FALSE(ReadJson("Remove").contains("a"));

    // A refused key stops the batch; the keys before it stay removed, in memory only.
    EXPECT_THROW(store.RemoveKeys({"b", "_v", "c"}, SaveMode::Normal, calls.Callback()), std::invalid_argument);
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_TRUE(store.HasKey("c"));
    // The exception came before the write, so the file still has b although memory does not.
    EXPECT_TRUE(ReadJson("Remove").contains("b"));

    // One key that exists is enough for a write. It stores the memory as it stands, so b, dropped
    // earlier, leaves the file here too.
    store.RemoveKeys({"c", "absent"}, SaveMode::Normal, calls.Callback());
    EXPECT_EQ(calls.results.back(), true);
    EXPECT_FALSE(ReadJson("Remove").contains("b"));
    EXPECT_FALSE(ReadJson("Remove").contains("c"));
}

TEST_F(SaveSystemJsonTest, RemoveAllDataLeavesOnlyReservedMembersAndRewritesDigest) {
    auto store = OpenMain();
    store->SetValue("a", 1);
    store->SaveData(SaveMode::Force);
    const std::string digestBefore = Read("SaveData_hash");

    Calls calls;
    // No time has passed since the forced write, so this one goes out in spite of the cool-down.
    store->RemoveAllData(calls.Callback());
    EXPECT_EQ(calls.results, std::vector<bool>{true});
    auto doc = ReadJson("SaveData");
    ASSERT_EQ(doc.size(), 2u);
    EXPECT_TRUE(doc.contains("_timestamp"));
    // The counter starts again: two writes had brought it to 1.
    EXPECT_EQ(doc["_v"], "0");
    EXPECT_NE(Read("SaveData_hash"), digestBefore);
    EXPECT_TRUE(store->IsSaveDataValid());
}

TEST_F(SaveSystemJsonTest, DigestUsesTheConfiguredKey) {
    auto store = OpenMain();
    store->SetValue("coins", 40);
    auto settings = engine::Json::parse(
        Storage::ReadAllText(Storage::ContentRoot() + "/resources/Halvorn/SaveSystemSettings.json"));
    // The settings hold the key as a number; the digest uses its decimal digits as text.
    std::string key = std::to_string(settings["hashKey"].get<long long>());
    EXPECT_EQ(key.size(), 7u);
    // Computed over the exact text of the file, so a change in spacing or member order would also
    // change it.
    std::string expected = engine::Digest::HmacMd5Base64(key, Read("SaveData"));
    // The digest file is a store too, so the value is JSON text with its own quotes.
    EXPECT_EQ(ReadJson("SaveData_hash")["hash"], "\"" + expected + "\"");
}

TEST_F(SaveSystemJsonTest, TamperedFileIsReportedInvalidButLoaded) {
    {
        auto store = OpenMain();
        store->SetValue("coins", 40);
    }
    {
        engine::LogCapture log;
        std::vector<bool> results;
        auto store = OpenMain([&](bool ok) { results.push_back(ok); });
        EXPECT_TRUE(log.Contains("HALVORN LITE: Save data valid: True"));
        EXPECT_EQ(results, std::vector<bool>{true});
    }
    std::string text = Read("SaveData");
    // The quotes in the search keep it from matching digits in the timestamp; at points to the
    // opening quote, so at + 1 is the 4.
    auto at = text.find("\"40\"");
    ASSERT_NE(at, std::string::npos);
    text[at + 1] = '9';  // one byte: 40 -> 90
    Write("SaveData", text);

    engine::LogCapture log;
    std::vector<bool> results;
    auto store = OpenMain([&](bool ok) { results.push_back(ok); });
    EXPECT_EQ(log.Texts(engine::LogLevel::Info), std::vector<std::string>{"HALVORN LITE: Save data valid: False"});
    EXPECT_EQ(results, std::vector<bool>{false});
    // The check reports the mismatch but does not reject the data.
    EXPECT_EQ(store->GetValue<int>("coins"), 90);
    EXPECT_FALSE(store->IsSaveDataValid());

    // The next write makes the pair consistent again.
    store->SetValue("coins", 41);
    EXPECT_TRUE(store->IsSaveDataValid());
}

TEST_F(SaveSystemJsonTest, MissingOrDamagedDigestCountsAsInvalid) {
    {
        auto store = OpenMain();
        store->SetValue("coins", 40);
    }
    // An empty digest file and one whose hash cannot be decoded; each pass opens the same
    // untouched store, so coins stays 40.
    for (const char* digestText : {"", R"({"hash":"\"%%not base64\""})"}) {
        Write("SaveData_hash", digestText);
        std::vector<bool> results;
        auto store = OpenMain([&](bool ok) { results.push_back(ok); });
        EXPECT_EQ(results, std::vector<bool>{false}) << digestText;
        EXPECT_EQ(store->GetValue<int>("coins"), 40);
    }
    Storage::DeleteFile(PathOf("SaveData_hash"));
    std::vector<bool> results;
    auto store = OpenMain([&](bool ok) { results.push_back(ok); });
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_TRUE(Storage::FileExists(PathOf("SaveData_hash"))) << "checking opens (creates) the digest store";
}

// A file that is not a store is kept aside, never written over: the store
// opens empty beside it.
TEST_F(SaveSystemJsonTest, AFileThatIsNotAStoreIsSetAsideAndTheStoreStartsEmpty) {
    // Text that does not parse, a document that is not an object, and an object whose member is a
    // number instead of a string.
    const char* texts[] = {"{broken", "[1,2]", R"({"a":5})"};
    const char* aside[] = {"Broken.corrupt", "Broken.corrupt.2", "Broken.corrupt.3"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(texts[i]);
        // This replaces the store written at the end of the previous pass; earlier files set aside
        // remain, which is why the names are numbered.
        Write("Broken", texts[i]);
        engine::LogCapture log;
        SaveSystemJson store("Broken", false, nullptr);
        EXPECT_TRUE(store.SavedData().empty());
        EXPECT_TRUE(store.IsEmptySave());
        EXPECT_EQ(Read(aside[i]), texts[i]);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, std::string("moved it aside to \"") + aside[i]));
        store.SetValue("a", 1);
        EXPECT_EQ(ReadJson("Broken")["a"], "1");
    }
}

// An unreadable store file beside its digest (mode 000, opened by a user who
// does not own it) was read outside any guard by the digest check and threw
// out of the constructor. Now it is checked as invalid and set aside.
TEST_F(SaveSystemJsonTest, AnUnreadableStoreBesideItsDigestIsSetAsideAndReadsInvalid) {
    {
        auto store = OpenMain(nullptr);
        store->SetValue("coins", 40, SaveMode::Force);
    }
    // File modes do not stop root, so as root the test has to open the store under another
    // effective user.
    const bool root = ::geteuid() == 0;
    if (root) {
        // Moving the file aside and creating a new one need write permission on the folder, not on
        // the file, so the other user must own it.
        ASSERT_EQ(::chown(DataDir().c_str(), 65534, 65534), 0);
    }
    ASSERT_EQ(::chmod(PathOf("SaveData").c_str(), 0), 0);
    std::vector<bool> results;
    engine::LogCapture log;
    {
        if (root) {
            // The group changes first, because without root's user id the process could no longer
            // change it; going back, the user id comes first for the same reason.
            ASSERT_TRUE(::setegid(65534) == 0 && ::seteuid(65534) == 0);
        }
        std::unique_ptr<SaveSystemJson> store;
        EXPECT_NO_THROW(store = OpenMain([&](bool ok) { results.push_back(ok); }));
        // Recorded now and checked after the ids are restored, so the reads below run with the
        // original rights again.
        const bool empty = store && store->SavedData().empty();
        if (root) {
            ASSERT_TRUE(::seteuid(0) == 0 && ::setegid(0) == 0);
        }
        EXPECT_TRUE(empty);
    }
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Permission denied"));
    EXPECT_TRUE(Storage::FileExists(PathOf("SaveData.corrupt")));
    EXPECT_EQ(ReadJson("SaveData.corrupt")["coins"], "40") << "the player's store is kept as it was";
}

TEST_F(SaveSystemJsonTest, DamagedCounterRestartsAtZero) {
    Write("Counter", R"({"_v":"seven","a":"1"})");
    SaveSystemJson store("Counter", false, nullptr);
    store.SaveData(SaveMode::Force);
    EXPECT_EQ(ReadJson("Counter")["_v"], "0");
    EXPECT_EQ(ReadJson("Counter")["a"], "1");
}

TEST_F(SaveSystemJsonTest, MissingKeySettingDisablesDigestsSafely) {
    SaveSystemSettings::OverrideHashKey(std::nullopt);
    {
        auto store = OpenMain();
        store->SetValue("a", 1);
        EXPECT_EQ(ReadJson("SaveData")["a"], "1");
        EXPECT_FALSE(Storage::FileExists(PathOf("SaveData_hash")));
    }
    std::vector<bool> results;
    auto store = OpenMain([&](bool ok) { results.push_back(ok); });
    EXPECT_EQ(results, std::vector<bool>{false}) << "an unverifiable store is not reported valid";
    EXPECT_EQ(store->GetValue<int>("a"), 1);
}

TEST_F(SaveSystemJsonTest, WriteErrorsPropagateWithoutReportOrCooldown) {
    auto store = OpenMain();
    Storage::DeleteFile(PathOf("SaveData"));
    std::filesystem::create_directory(PathOf("SaveData"));  // the rename over it fails
    Calls calls;
    EXPECT_THROW(store->SetValue("a", 1, SaveMode::Normal, calls.Callback()), engine::StorageError);
    // The exception is the report here, unlike a refused key, which gives false as well.
    EXPECT_TRUE(calls.results.empty());

    std::filesystem::remove(PathOf("SaveData"));
    // No time passes between the two writes, so a cool-down started by the failure would hold this
    // one back and leave the callback silent.
    store->SetValue("a", 2, SaveMode::Normal, calls.Callback());
    EXPECT_EQ(calls.results, std::vector<bool>{true}) << "a failed write must not start the cool-down";
}

}  // namespace
