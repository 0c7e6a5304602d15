/*
 * Checks values that live as small JSON files in the save folder. Reads go to the file and fall
 * back to the object's default when it is missing, while writes create the folder, store the text
 * and then tell that object's observers. The fixture's helpers reach the same files directly, so
 * tests can compare exact bytes or plant bad ones. Files that cannot be parsed are moved aside,
 * not overwritten.
 */
#include "game/flow/SavedValue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/io/Storage.h"
#include "tests/support/TestEngine.h"

using engine::Storage;

namespace {

class SavedValueTest : public zan::testing::EngineTest {
protected:
    std::string FileOf(const std::string& key) const { return DataDir() + "/save3/" + key; }
    std::string Text(const std::string& key) const { return Storage::ReadAllText(FileOf(key)); }
    // Creates the folder first, since a test may plant a file before any SavedValue has written
    // one.
    void Put(const std::string& key, const std::string& text) const {
        Storage::CreateDirectory(DataDir() + "/save3");
        Storage::WriteAllText(FileOf(key), text);
    }
};

TEST_F(SavedValueTest, MissingFileReadsDefaultAndFirstWriteCreatesFolder) {
    SavedValue<int> money("money", 200);
    EXPECT_EQ(SavedValue<>::ContextPath(), DataDir() + "/save3");
    EXPECT_EQ(money.Path(), DataDir() + "/save3/money");
    EXPECT_EQ(money.Value(), 200);
    // Constructing and reading leave the disk untouched; the folder appears with the first
    // SetValue.
    EXPECT_FALSE(Storage::DirectoryExists(DataDir() + "/save3"));
    money.SetValue(35);
    EXPECT_EQ(Text("money"), "35");
    EXPECT_EQ(static_cast<int>(money), 35);
}

TEST_F(SavedValueTest, FileFormatsAreCompactJson) {
    SavedValue<int>("i", 0).SetValue(-7);
    // The default is the opposite of the stored value, so the file is shown to hold what was set
    // and not the default.
    SavedValue<bool>("b", true).SetValue(false);
    SavedValue<std::string>("s", "").SetValue("h\u00e9 \"x\"");
    SavedValue<SavedIntDictionary>("d", {}).SetValue({{"Ember", 0}, {"Grub", -1}});
    // An empty dictionary must be stored as "{}". Were the file left out, the next read would
    // bring back the default with "x" in it.
    SavedValue<SavedIntDictionary>("empty", {{"x", 1}}).SetValue({});
    EXPECT_EQ(Text("i"), "-7");
    EXPECT_EQ(Text("b"), "false");
    EXPECT_EQ(Text("s"), "\"h\u00e9 \\\"x\\\"\"");
    EXPECT_EQ(Text("d"), "{\"Ember\":0,\"Grub\":-1}");
    EXPECT_EQ(Text("empty"), "{}");
    // And back.
    EXPECT_EQ(SavedValue<std::string>("s", "").Value(), "h\u00e9 \"x\"");
    EXPECT_EQ((SavedValue<SavedIntDictionary>("d", {}).Value()), (SavedIntDictionary{{"Ember", 0}, {"Grub", -1}}));
}

TEST_F(SavedValueTest, EveryReadGoesToTheFileSoTwoObjectsShareIt) {
    SavedValue<int> a("money", 200);
    SavedValue<int> b("money", 0);
    EXPECT_EQ(a.Value(), 200);
    EXPECT_EQ(b.Value(), 0);  // different defaults until the file exists
    std::vector<int> seenByB;
    auto handle = b.Subscribe([&](const int& v) { seenByB.push_back(v); });
    a.SetValue(50);
    EXPECT_EQ(b.Value(), 50);
    // The 0 came with the subscription. The write of 50 went through a, so b reads it from the
    // file, but b's observer hears nothing.
    EXPECT_EQ(seenByB, (std::vector<int>{0})) << "only the written object's observers are told";
    Put("money", "77");  // written behind the objects' backs
    EXPECT_EQ(a.Value(), 77);
}

TEST_F(SavedValueTest, ContainerDefaultIsAnIndependentCopy) {
    SavedValue<SavedIntDictionary> levels("unlockedMonsters", {});
    SavedIntDictionary read = levels.Value();
    // Changes only the copy that was read; a later Value call must not pick up "Ember" through the
    // default.
    read["Ember"] = 3;
    EXPECT_TRUE(levels.Value().empty());
}

TEST_F(SavedValueTest, SubscribeDeliversCurrentValueAtOnceToThatObserverOnly) {
    SavedValue<int> v("k", 4);
    std::vector<std::string> calls;
    auto h1 = v.Subscribe([&](const int& x) { calls.push_back("1:" + std::to_string(x)); });
    EXPECT_EQ(calls, (std::vector<std::string>{"1:4"}));
    auto h2 = v.Subscribe([&](const int& x) { calls.push_back("2:" + std::to_string(x)); });
    EXPECT_EQ(calls, (std::vector<std::string>{"1:4", "2:4"}));
    v.SetValue(9);
    v.SetValue(9);  // equal values are written and notified again
    EXPECT_EQ(calls, (std::vector<std::string>{"1:4", "2:4", "1:9", "2:9", "1:9", "2:9"}));
    h1.Dispose();
    v.SetValue(1);
    EXPECT_EQ(calls.back(), "2:1");
    // Two deliveries at subscription, four from the two writes of 9, and one from the last write,
    // which skips the disposed first observer.
    EXPECT_EQ(calls.size(), 7u);
}

TEST_F(SavedValueTest, ChangesDuringDeliveryDoNotAlterTheDeliveryInProgress) {
    SavedValue<int> v("k", 0);
    std::vector<std::string> calls;
    // Declared ahead of the callbacks because the first one captures them by reference and uses
    // h1, h2 and late while it runs.
    ObserverHandle h1, h2, h3, late;
    h1 = v.Subscribe([&](const int& x) {
        calls.push_back("1:" + std::to_string(x));
        if (x == 5) {
            h1.Dispose();  // itself
            h2.Dispose();  // a later one: still gets this delivery
            late = v.Subscribe([&](const int& y) { calls.push_back("late:" + std::to_string(y)); });
        }
    });
    h2 = v.Subscribe([&](const int& x) { calls.push_back("2:" + std::to_string(x)); });
    h3 = v.Subscribe([&](const int& x) { calls.push_back("3:" + std::to_string(x)); });
    // Drops the three deliveries of 0 made at subscription, so only the write of 5 is compared.
    calls.clear();
    v.SetValue(5);
    // "late:5" sits between the first and second observers because subscribing delivers on the
    // spot, and it already reads 5, so the value is stored before observers are told.
    EXPECT_EQ(calls, (std::vector<std::string>{"1:5", "late:5", "2:5", "3:5"}))
        << "the late subscriber gets its own first delivery only";
    calls.clear();
    v.SetValue(6);
    // The disposals take effect from the next write: observers 1 and 2 are gone, and the late one
    // follows the third in subscription order.
    EXPECT_EQ(calls, (std::vector<std::string>{"3:6", "late:6"}));
}

TEST_F(SavedValueTest, HandleEndsSubscriptionWhenItGoesAwayAndOutlivesItsValue) {
    int calls = 0;
    auto outer = std::make_unique<SavedValue<int>>("k", 0);
    {
        // Its scope alone ends the subscription; no Dispose call is made, yet the count falls back
        // to 0.
        auto h = outer->Subscribe([&](const int&) { ++calls; });
        EXPECT_EQ(outer->ObserverCount(), 1u);
    }
    EXPECT_EQ(outer->ObserverCount(), 0u);
    outer->SetValue(1);
    EXPECT_EQ(calls, 1);  // the delivery at subscription only
    auto h = outer->Subscribe([](const int&) {});
    // Destroys the value while h still refers to a subscription on it.
    outer.reset();
    h.Dispose();  // harmless after the value is gone
}

TEST_F(SavedValueTest, ResetDeletesEveryValueAndNotifiesNobody) {
    SavedValue<int> money("money", 200);
    SavedValue<SavedIntDictionary> monsters("unlockedMonsters", {});
    int calls = 0;
    auto h = money.Subscribe([&](const int&) { ++calls; });
    money.SetValue(10);
    monsters.SetValue({{"Ember", 2}});
    // Forgets the deliveries from subscribing and from writing 10, so a later count above 0 could
    // only come from Reset or the reads after it.
    calls = 0;
    SavedValue<>::Reset();
    EXPECT_FALSE(Storage::DirectoryExists(DataDir() + "/save3"));
    EXPECT_EQ(money.Value(), 200);
    EXPECT_TRUE(monsters.Value().empty());
    EXPECT_EQ(calls, 0);
    SavedValue<>::Reset();  // no folder: nothing happens
    money.SetValue(3);      // the next write recreates the folder
    EXPECT_EQ(Text("money"), "3");
}

TEST_F(SavedValueTest, ParameterlessValueIsKeyedByTypeName) {
    // With neither key nor default given, the type's name becomes the key and the value starts as
    // 0 for int.
    SavedValue<int> v;
    EXPECT_EQ(v.Id(), "int");
    EXPECT_EQ(v.Value(), 0);
    EXPECT_EQ(SavedValue<bool>().Id(), "bool");
}

// A stored file that is not a value of the type: the player's data is kept
// aside, the read answers the default, and nothing crashes.
TEST_F(SavedValueTest, UnreadableFileIsMovedAsideAndReadsDefault) {
    struct Case {
        const char* text;
        const char* problem;
    };
    // Each text fails for its own reason: broken syntax, the wrong JSON type, a fraction, or a
    // whole number too large for int, as 99999999999 is beyond 2147483647.
    const Case cases[] = {
        {"{not json", "bad JSON"},
        {"true", "expected a whole number, got a boolean"},
        {"3.5", "expected a whole number, got a number with a fraction"},
        {"99999999999", "expected a whole number"},
        {"", "bad JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Removes the copy left by the previous round, so the check at the end of this round can
        // only pass on a file moved just now.
        Storage::DeleteFile(FileOf("money.corrupt"));
        Put("money", c.text);
        SavedValue<int> money("money", 200);
        engine::LogCapture log;
        EXPECT_EQ(money.Value(), 200);
        ASSERT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
        const std::string line = log.Texts(engine::LogLevel::Error)[0];
        EXPECT_NE(line.find("Saved value \"money\" could not be read"), std::string::npos) << line;
        EXPECT_NE(line.find(c.problem), std::string::npos) << line;
        EXPECT_NE(line.find("moved it aside to \"money.corrupt\""), std::string::npos) << line;
        // The file is moved, not copied, so later reads simply find it missing and give the
        // default.
        EXPECT_FALSE(Storage::FileExists(FileOf("money")));
        EXPECT_EQ(Text("money.corrupt"), c.text);
    }
    // Having a file set aside does not block the key: a new write creates a good file under the
    // original name.
    SavedValue<int> money("money", 200);
    money.SetValue(12);
    EXPECT_EQ(Text("money"), "12");
}

TEST_F(SavedValueTest, DictionaryWithANonIntegerMemberIsUnreadable) {
    Put("unlockedMonsters", "{\"Ember\":0,\"Grub\":\"x\"}");
    engine::LogCapture log;
    // One bad member rejects the whole dictionary. The valid "Ember" entry is not returned on its
    // own, but it survives in the file moved aside.
    EXPECT_TRUE((SavedValue<SavedIntDictionary>("unlockedMonsters", {}).Value().empty()));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "member \"Grub\": expected a whole number, got a string"));
    EXPECT_EQ(Text("unlockedMonsters.corrupt"), "{\"Ember\":0,\"Grub\":\"x\"}");
}

TEST_F(SavedValueTest, FileErrorsReachTheCaller) {
    // A folder where the value's file should be: reading it fails.
    Storage::CreateDirectory(FileOf("money") + "/inside");
    SavedValue<int> money("money", 200);
    // The path is taken by a folder that is not empty, so the write cannot succeed, and SetValue
    // passes the StorageError on instead of hiding the loss.
    EXPECT_THROW(money.SetValue(3), engine::StorageError);
}

}  // namespace
