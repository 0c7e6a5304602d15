#include "framework/saved/SavedChange.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/saved/SavedValue.h"
#include "platform/core/Log.h"
#include "platform/io/Storage.h"
#include "tests/support/TestEngine.h"

using engine::Storage;

namespace {

class SavedChangeTest : public zan::testing::EngineTest {
protected:
    std::string Folder() const { return DataDir() + "/save3"; }
    std::string FileOf(const std::string& key) const { return Folder() + "/" + key; }
    std::string Text(const std::string& key) const { return Storage::ReadAllText(FileOf(key)); }
    std::string Intent() const { return FileOf(SavedValue<>::IntentFileName); }
    void Put(const std::string& key, const std::string& text) const {
        Storage::CreateDirectory(Folder());
        Storage::WriteAllText(FileOf(key), text);
    }
    // What the next start of the game reads: nothing of this run's memory.
    void Relaunch() { SavedValue<>::ReloadAll(); }
};

TEST_F(SavedChangeTest, WritesWaitForTheEndOfTheChangeWhileReadersSeeThemAtOnce) {
    SavedValue<int> money("money", 200);
    SavedValue<int> level("currentLevel", -1);
    money.SetValue(100);
    std::vector<int> seen;
    engine::Subscription watch = level.Subscribe([&](const int& v) { seen.push_back(v); });
    {
        SavedChange change;
        money.SetValue(433);
        {
            SavedChange inner;  // nested: only the outermost writes
            level.SetValue(3);
        }
        EXPECT_EQ(SavedValue<int>("money", 0).Value(), 433) << "another owner reads the change at once";
        EXPECT_EQ(seen, (std::vector<int>{-1, 3}));
        EXPECT_EQ(Text("money"), "100") << "nothing is on disk before the change ends";
        EXPECT_FALSE(Storage::FileExists(FileOf("currentLevel")));
    }
    EXPECT_EQ(Text("money"), "433");
    EXPECT_EQ(Text("currentLevel"), "3");
    EXPECT_FALSE(Storage::FileExists(Intent())) << "the intent record goes once the keys are written";
    EXPECT_TRUE(SavedValue<>::UnsavedKeys().empty());
}

// What a kill leaves between the intent record and the keys' files: the
// record holds the change, the files the values before it. The next start
// finishes the change before any key is read.
TEST_F(SavedChangeTest, AChangeCutOffAfterItsRecordIsFinishedAtTheNextStart) {
    Put("money", "5000");
    Put("currentLevel", "2");
    Put(SavedValue<>::IntentFileName, R"({"money":"5133","currentLevel":"3","unlockedMonsters":"{\"Gustling\":-1}"})");
    engine::LogCapture log;
    Relaunch();
    EXPECT_EQ(SavedValue<int>("currentLevel", -1).Value(), 3);
    EXPECT_EQ(SavedValue<int>("money", 200).Value(), 5133);
    EXPECT_EQ((SavedValue<SavedIntDictionary>("unlockedMonsters", {}).Value()), (SavedIntDictionary{{"Gustling", -1}}));
    EXPECT_EQ(Text("money"), "5133");
    EXPECT_EQ(Text("currentLevel"), "3");
    EXPECT_FALSE(Storage::FileExists(Intent()));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "finishing a change the last run left half-written"));
}

// A record that is not one (it is written whole or not at all, so someone
// else made it) changes nothing and is kept aside.
TEST_F(SavedChangeTest, AnUnreadableRecordIsSetAsideAndTheFilesStand) {
    for (const char* record : {"{\"money\":", R"({"money":5133})", R"({"../money":"1"})", "[]"}) {
        SCOPED_TRACE(record);
        Storage::DeleteDirectory(Folder());
        Put("money", "5000");
        Put(SavedValue<>::IntentFileName, record);
        engine::LogCapture log;
        Relaunch();
        EXPECT_EQ(SavedValue<int>("money", 200).Value(), 5000);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "unfinished change of saved values could not be read"));
        EXPECT_FALSE(Storage::FileExists(Intent()));
        EXPECT_EQ(Text(std::string(SavedValue<>::IntentFileName) + ".corrupt"), record);
    }
}

// When the record cannot be written, no key of the change is written alone:
// all of it stays in memory, the player is told, and the next change that
// can be written saves it whole.
TEST_F(SavedChangeTest, ARecordThatCannotBeWrittenKeepsTheWholeChangeInMemory) {
    SavedValue<int> money("money", 200);
    SavedValue<int> level("currentLevel", -1);
    money.SetValue(5000);
    Storage::CreateDirectory(Intent() + "/in-the-way");
    std::vector<std::string> reasons;
    engine::ScopedConnection told = SavedValue<>::WriteFailed().Add([&](const std::string& r) { reasons.push_back(r); });
    engine::LogCapture log;
    {
        SavedChange change;
        money.SetValue(5133);
        level.SetValue(3);
    }
    EXPECT_EQ(Text("money"), "5000") << "neither key is written without the other";
    EXPECT_FALSE(Storage::FileExists(FileOf("currentLevel")));
    EXPECT_EQ(money.Value(), 5133);
    EXPECT_EQ(reasons.size(), 1u);
    EXPECT_EQ(SavedValue<>::UnsavedKeys().size(), 2u);

    Storage::DeleteDirectory(Intent());
    money.SetValue(5134);
    EXPECT_EQ(Text("money"), "5134");
    EXPECT_EQ(Text("currentLevel"), "3");
    EXPECT_FALSE(Storage::FileExists(Intent()));
}

// A key that fails after the record was written keeps the record: the next
// start finishes what this run could not.
TEST_F(SavedChangeTest, AKeyThatCannotBeWrittenLeavesTheRecordForTheNextStart) {
    SavedValue<int> money("money", 200);
    money.SetValue(5000);
    Storage::CreateDirectory(FileOf("currentLevel") + "/in-the-way");
    engine::LogCapture log;
    {
        SavedChange change;
        money.SetValue(5133);
        SavedValue<int>("currentLevel", -1).SetValue(3);
    }
    ASSERT_TRUE(Storage::FileExists(Intent()));
    Storage::DeleteDirectory(FileOf("currentLevel"));
    // As a new process on the same files.
    const std::string copy = DataDir() + "/copy";
    Storage::CreateDirectory(copy + "/save3");
    for (const std::string& name : Storage::ListFolder(Folder()))
        Storage::WriteAllText(copy + "/save3/" + name, Storage::ReadAllText(FileOf(name)));
    Storage::SetPersistentDataPath(copy);
    EXPECT_EQ(SavedValue<int>("currentLevel", -1).Value(), 3);
    EXPECT_EQ(SavedValue<int>("money", 200).Value(), 5133);
    EXPECT_EQ(Storage::ReadAllText(copy + "/save3/currentLevel"), "3");
    EXPECT_FALSE(Storage::FileExists(copy + "/save3/" + SavedValue<>::IntentFileName));
    Storage::SetPersistentDataPath("");
}

}  // namespace
