/*
 * Checks values that are stored as one JSON file per key in the save3 folder under the data
 * directory, while the value last read or written is kept in memory and shared by the objects of
 * that key. The tests work from both ends: they write through a SavedValue and look at the file's
 * text, or place a file by hand and read it through a SavedValue. Because a key's file is not read
 * again once its value is held, a file changed afterwards shows only after ReloadAll. Unusable
 * files are expected to move to a .corrupt name, and failed writes to stay in memory until a later
 * change gets them to disk.
 */
#include "framework/saved/SavedValue.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/io/Storage.h"
#include "tests/support/TestEngine.h"

using engine::Storage;

namespace {

class SavedValueTest : public zan::testing::EngineTest {
protected:
    // Spells the path out by hand instead of asking Path(), so a changed folder layout makes the
    // tests fail.
    std::string FileOf(const std::string& key) const { return DataDir() + "/save3/" + key; }
    std::string Text(const std::string& key) const { return Storage::ReadAllText(FileOf(key)); }
    // Goes straight to the file and leaves the values held in memory alone. A key that was already
    // read needs ReloadAll before this text is seen. The folder is made first because a test
    // starts without one.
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
    // By now the object has been built and read, so this shows that neither step creates the
    // folder; only the write below does.
    EXPECT_FALSE(Storage::DirectoryExists(DataDir() + "/save3"));
    money.SetValue(35);
    EXPECT_EQ(Text("money"), "35");
    EXPECT_EQ(static_cast<int>(money), 35);
}

// The defaults differ from the values written, so the text in a file cannot have come from a
// default.
TEST_F(SavedValueTest, FileFormatsAreCompactJson) {
    SavedValue<int>("i", 0).SetValue(-7);
    SavedValue<bool>("b", true).SetValue(false);
    // The accented letter must land in the file as itself, not as a JSON escape, while the inner
    // quotes must be escaped with a backslash.
    SavedValue<std::string>("s", "").SetValue("h\u00e9 \"x\"");
    SavedValue<SavedIntDictionary>("d", {}).SetValue({{"Ember", 0}, {"Grub", -1}});
    // Writing an empty dictionary over a non-empty default must store {} and not drop the key, or
    // the next read would bring back the default's member.
    SavedValue<SavedIntDictionary>("empty", {{"x", 1}}).SetValue({});
    EXPECT_EQ(Text("i"), "-7");
    EXPECT_EQ(Text("b"), "false");
    EXPECT_EQ(Text("s"), "\"h\u00e9 \\\"x\\\"\"");
    EXPECT_EQ(Text("d"), "{\"Ember\":0,\"Grub\":-1}");
    EXPECT_EQ(Text("empty"), "{}");
    // And back.
    EXPECT_EQ(SavedValue<std::string>("s", "").Value(), "h\u00e9 \"x\"");
    // The outer parentheses are needed: the commas between the braces would otherwise split the
    // macro's arguments.
    EXPECT_EQ((SavedValue<SavedIntDictionary>("d", {}).Value()), (SavedIntDictionary{{"Ember", 0}, {"Grub", -1}}));
}

TEST_F(SavedValueTest, TwoObjectsOfAKeyShareItsValue) {
    SavedValue<int> a("money", 200);
    SavedValue<int> b("money", 0);
    EXPECT_EQ(a.Value(), 200);
    EXPECT_EQ(b.Value(), 0);  // different defaults until the file exists
    std::vector<int> seenByB;
    // Subscribing delivers b's own default, 0, at once; that is the single entry expected in
    // seenByB after a's write.
    auto handle = b.Subscribe([&](const int& v) { seenByB.push_back(v); });
    a.SetValue(50);
    EXPECT_EQ(b.Value(), 50);
    EXPECT_EQ(seenByB, (std::vector<int>{0})) << "only the written object's observers are told";
    b.SetValue(60);
    EXPECT_EQ(a.Value(), 60);
    // The held value is still 60 from b's write, so a keeps answering 60 until ReloadAll makes
    // both objects go back to the file and read 77.
    Put("money", "77");  // written behind the objects' backs: seen once reloaded
    EXPECT_EQ(a.Value(), 60);
    SavedValue<>::ReloadAll();
    EXPECT_EQ(a.Value(), 77);
    EXPECT_EQ(b.Value(), 77);
}

TEST_F(SavedValueTest, FileIsReadOnceAndKept) {
    Put("unlockedMonsters", "{\"Ember\":2}");
    SavedValue<SavedIntDictionary> levels("unlockedMonsters", {});
    EXPECT_EQ(levels.Value().at("Ember"), 2);
    // With the file gone, a right answer can only come from memory.
    Storage::DeleteFile(FileOf("unlockedMonsters"));
    EXPECT_EQ(levels.Value().at("Ember"), 2) << "the second read must not go to the file";
    // This object is built after the file was deleted and still reads 2, so the kept value belongs
    // to the key and not to the object that read it.
    SavedValue<SavedIntDictionary> other("unlockedMonsters", {});
    EXPECT_EQ(other.Value().at("Ember"), 2);
}

// The default belongs to the object: neither the caller's container, nor a
// copy read out, nor a value written may change what a missing file reads as.
TEST_F(SavedValueTest, ContainerDefaultIsAnIndependentCopy) {
    SavedIntDictionary defaults{{"Ember", 0}};
    SavedValue<SavedIntDictionary> levels("unlockedMonsters", defaults);
    defaults["Grub"] = 2;
    SavedIntDictionary read = levels.Value();
    read["Kai"] = 3;
    levels.SetValue({{"Ember", 4}});
    EXPECT_EQ(levels.DefaultValue(), (SavedIntDictionary{{"Ember", 0}}));
    // Reset drops the written level 4, so the read below falls back to the default. Neither Grub,
    // added to the caller's container, nor Kai, added to the copy read out, may show up in it.
    SavedValue<>::Reset();
    EXPECT_EQ(levels.Value(), (SavedIntDictionary{{"Ember", 0}})) << "no file: the default as it was given";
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
    // Two first deliveries, four from the two writes of 9 to two observers, and one from the last
    // write, when only the second observer is left: 2 + 4 + 1 = 7.
    EXPECT_EQ(calls.size(), 7u);
}

TEST_F(SavedValueTest, ChangesDuringDeliveryDoNotAlterTheDeliveryInProgress) {
    SavedValue<int> v("k", 0);
    std::vector<std::string> calls;
    // Declared ahead of the callbacks because the first one captures them by reference. The late
    // handle also has to outlive that callback, since a subscription ends with its handle.
    engine::Subscription h1, h2, h3, late;
    h1 = v.Subscribe([&](const int& x) {
        calls.push_back("1:" + std::to_string(x));
        // The first delivery, with 0, runs inside Subscribe before h1 has been assigned. Acting
        // only on 5 keeps the callback from touching the handles until they are set.
        if (x == 5) {
            h1.Dispose();  // itself
            h2.Dispose();  // a later one: still gets this delivery
            late = v.Subscribe([&](const int& y) { calls.push_back("late:" + std::to_string(y)); });
        }
    });
    h2 = v.Subscribe([&](const int& x) { calls.push_back("2:" + std::to_string(x)); });
    h3 = v.Subscribe([&](const int& x) { calls.push_back("3:" + std::to_string(x)); });
    // Drops the three first deliveries of 0, so that only the write of 5 is compared.
    calls.clear();
    v.SetValue(5);
    // The late observer's entry comes from its own Subscribe call inside observer 1, hence its
    // place right after 1:5. Observer 2 is already disposed but is still told, because the set of
    // observers for this write was fixed when delivery began.
    EXPECT_EQ(calls, (std::vector<std::string>{"1:5", "late:5", "2:5", "3:5"}))
        << "the late subscriber gets its own first delivery only";
    calls.clear();
    v.SetValue(6);
    // Now the changes count: 1 and 2 are gone, and the late observer is told after 3 because it
    // subscribed later.
    EXPECT_EQ(calls, (std::vector<std::string>{"3:6", "late:6"}));
}

TEST_F(SavedValueTest, HandleEndsSubscriptionWhenItGoesAwayAndOutlivesItsValue) {
    int calls = 0;
    auto outer = std::make_unique<SavedValue<int>>("k", 0);
    {
        auto h = outer->Subscribe([&](const int&) { ++calls; });
        EXPECT_EQ(outer->ObserverCount(), 1u);
    }
    EXPECT_EQ(outer->ObserverCount(), 0u);
    outer->SetValue(1);
    EXPECT_EQ(calls, 1);  // the delivery at subscription only
    auto h = outer->Subscribe([](const int&) {});
    // Destroys the value while the handle is still alive, so the Dispose below must not reach into
    // the destroyed object.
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
    // The subscription and the write of 10 have already counted two calls; starting again from 0
    // leaves only what Reset might cause.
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
    // With neither key nor default given, the type's name becomes the key and the read answers the
    // type's zero value.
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
    // The texts fail at different points: broken syntax, valid JSON of the wrong type, a fraction,
    // a whole number above the int limit of 2147483647, and an empty file, which counts as bad
    // JSON and not as a missing file.
    const Case cases[] = {
        {"{not json", "bad JSON"},
        {"true", "expected a whole number, got a boolean"},
        {"3.5", "expected a whole number, got a number with a fraction"},
        {"99999999999", "expected a whole number"},
        {"", "bad JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Several copies can stand side by side under names that begin with money.corrupt.
        // Removing the last round's copy lets this one take the plain name that the checks below
        // look for.
        Storage::DeleteFile(FileOf("money.corrupt"));
        Put("money", c.text);
        // Without this the key would still answer from the round before and the new text would
        // never be read.
        SavedValue<>::ReloadAll();
        SavedValue<int> money("money", 200);
        // Opened after the object is built, so the one error expected here comes from the read
        // itself.
        engine::LogCapture log;
        EXPECT_EQ(money.Value(), 200);
        ASSERT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
        const std::string line = log.Texts(engine::LogLevel::Error)[0];
        EXPECT_NE(line.find("Saved value \"money\" could not be read"), std::string::npos) << line;
        EXPECT_NE(line.find(c.problem), std::string::npos) << line;
        EXPECT_NE(line.find("moved it aside to \"money.corrupt\""), std::string::npos) << line;
        EXPECT_FALSE(Storage::FileExists(FileOf("money")));
        EXPECT_EQ(Text("money.corrupt"), c.text);
    }
    // Once the bad file is out of the way the key can be written as usual.
    SavedValue<int> money("money", 200);
    money.SetValue(12);
    EXPECT_EQ(Text("money"), "12");
}

TEST_F(SavedValueTest, DictionaryWithANonIntegerMemberIsUnreadable) {
    // Ember alone would be valid, yet one bad member makes the whole file unreadable: the result
    // is empty and not a dictionary holding just Ember.
    Put("unlockedMonsters", "{\"Ember\":0,\"Grub\":\"x\"}");
    engine::LogCapture log;
    EXPECT_TRUE((SavedValue<SavedIntDictionary>("unlockedMonsters", {}).Value().empty()));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "member \"Grub\": expected a whole number, got a string"));
    EXPECT_EQ(Text("unlockedMonsters.corrupt"), "{\"Ember\":0,\"Grub\":\"x\"}");
}

// Each setting aside keeps its own copy, and only the newest few stay.
TEST_F(SavedValueTest, RepeatedCorruptionKeepsEveryCopyUpToTheBound) {
    // Two rounds more than are kept, so exactly the copies "bad 1" and "bad 2" have to give way.
    const int rounds = SavedValue<>::MaxAsideFiles + 2;
    for (int i = 1; i <= rounds; ++i) {
        Put("money", "bad " + std::to_string(i));
        SavedValue<>::ReloadAll();
        engine::LogCapture log;
        // The read is what sets the file aside, so a round without it would leave no copy.
        EXPECT_EQ(SavedValue<int>("money", 200).Value(), 200);
    }
    std::vector<std::string> aside;
    // rfind with start position 0 tests for a prefix, which also catches copies whose names go on
    // after money.corrupt.
    for (const std::string& name : Storage::ListFolder(DataDir() + "/save3"))
        if (name.rfind("money.corrupt", 0) == 0) aside.push_back(name);
    ASSERT_EQ(aside.size(), static_cast<std::size_t>(SavedValue<>::MaxAsideFiles));
    // The newest copies survive: the last round's text is among them, the first one's is gone.
    std::vector<std::string> texts;
    for (const std::string& name : aside) texts.push_back(Text(name));
    EXPECT_NE(std::find(texts.begin(), texts.end(), "bad " + std::to_string(rounds)), texts.end());
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "bad 1"), texts.end());
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "bad 2"), texts.end());
}

TEST_F(SavedValueTest, OversizedFileIsSetAsideAsCorrupt) {
    std::string big = "{";
    // Adds members until the text is longer than MaxFileBytes. The result is well-formed JSON with
    // whole numbers, so its size is the only ground for refusing it.
    for (int i = 0; big.size() <= SavedValue<>::MaxFileBytes; ++i) big += "\"m" + std::to_string(i) + "\":1,";
    big += "\"last\":1}";
    Put("unlockedMonsters", big);
    engine::LogCapture log;
    EXPECT_TRUE((SavedValue<SavedIntDictionary>("unlockedMonsters", {}).Value().empty()));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "more than the"));
    // Equal length shows that the file was moved whole and not cut at the limit.
    EXPECT_EQ(Storage::FileLength(FileOf("unlockedMonsters.corrupt")), big.size());
}

// A number the game never writes is refused with a warning that names the
// key, the value and the default used; the file is left as it is.
TEST_F(SavedValueTest, ValuesOutsideTheirRangeAreRefusedWithAWarning) {
    struct Case {
        const char* text;
        bool refused;
    };
    // Both ends of the range are allowed: 0 and 2147483647 pass, while -1, just below, is refused.
    // The lowest int still parses as an int, so it is refused for its range and not as unreadable.
    const Case cases[] = {{"-2147483648", true}, {"-1", true}, {"0", false}, {"2147483647", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Put("money", c.text);
        SavedValue<>::ReloadAll();
        SavedValue<int> money("money", 200, SavedRange<int>{0, 2147483647});
        engine::LogCapture log;
        EXPECT_EQ(money.Value(), c.refused ? 200 : std::stoi(c.text));
        // A second read of the same key, which must not add another warning to the one counted
        // below.
        money.Value();
        if (c.refused) {
            ASSERT_EQ(log.Texts(engine::LogLevel::Warning).size(), 1u) << "once per key";
            EXPECT_EQ(log.Texts(engine::LogLevel::Warning)[0],
                      std::string("Saved value \"money\" holds ") + c.text +
                          ", outside 0 to 2147483647; using the default 200.");
        } else {
            EXPECT_TRUE(log.Lines().empty());
        }
        // Unlike an unreadable file, a refused one stays in place with its text unchanged.
        EXPECT_EQ(Text("money"), c.text);
    }
    // 1e30 fits in a float, so the range check has to catch it and not the number parser.
    Put("volume_music", "1e30");
    SavedValue<>::ReloadAll();
    engine::LogCapture log;
    EXPECT_EQ(SavedValue<float>("volume_music", 0.7f, SavedRange<float>{0, 1}).Value(), 0.7f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"volume_music\" holds 1e30, outside 0 to 1; using the default 0.7."));
}

// A key whose file is only ever written with one value reads that value when
// the file is unreadable, not the default of a missing file.
TEST_F(SavedValueTest, AnObjectMayReadItsOwnValueForAnUnreadableFile) {
    Put("ftue", "garbage");
    engine::LogCapture log;
    SavedValue<bool> ftue("ftue", true, SavedWhenUnreadable<bool>{false});
    EXPECT_FALSE(ftue.Value());
    EXPECT_FALSE(ftue.Value()) << "until the next write";
    // Both objects share the key's unreadable state, but each picks its own fallback: false for
    // the one given SavedWhenUnreadable, the default true for this one.
    EXPECT_TRUE(SavedValue<bool>("ftue", true).Value()) << "an object without it reads the default";
    EXPECT_EQ(Text("ftue.corrupt"), "garbage");
    ftue.SetValue(true);
    EXPECT_TRUE(ftue.Value());
    Storage::DeleteFile(FileOf("ftue"));
    // Forgets the held value so that the next read meets the missing file. An answer of false
    // would mean that missing was treated like unreadable.
    SavedValue<>::ReloadAll();
    EXPECT_TRUE(ftue.Value()) << "a missing file still reads the default";
}

// A FIFO (or a link to a device) where a saved file should be is not read
// (it would block or never end): it is set aside like any unreadable file.
TEST_F(SavedValueTest, AFifoOrADeviceInPlaceOfAFileIsSetAsideUnread) {
    Storage::CreateDirectory(DataDir() + "/save3");
    // Opening a FIFO for reading normally waits for a writer, and /dev/zero never reaches an end,
    // so a plain read of either would hang the test.
    ASSERT_EQ(::mkfifo(FileOf("money").c_str(), 0644), 0);
    ASSERT_EQ(::symlink("/dev/zero", FileOf("currentLevel").c_str()), 0);
    engine::LogCapture log;
    SavedValue<int> money("money", 200);
    EXPECT_EQ(money.Value(), 200);
    EXPECT_EQ(SavedValue<int>("currentLevel", -1).Value(), -1);
    EXPECT_EQ(log.Count("is not a regular file"), 2) << "both are said";
    // The FIFO itself was moved, which frees the name for the regular file that the next write
    // creates.
    EXPECT_TRUE(Storage::OddEntryExists(FileOf("money.corrupt")));
    money.SetValue(210);
    EXPECT_EQ(Text("money"), "210");
}

TEST_F(SavedValueTest, KeysMustBePlainFileNames) {
    // Covers the empty name, both kinds of slash and a leading dot. Temporary files start with a
    // dot too, as in StaleTemporaryFilesAreRemovedAtStart, so a key cannot take such a name.
    for (const char* bad : {"", "../../x", "a/b", "a\\b", ".hidden", "."}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(SavedValue<int>(bad, 0), std::invalid_argument);
    }
    // A dot further inside the name is allowed.
    EXPECT_NO_THROW(SavedValue<int>("money.backup", 0));
}

TEST_F(SavedValueTest, NonFiniteFloatIsRefusedAtTheWrite) {
    SavedValue<float> speed("speed", 1.0f);
    speed.SetValue(2.5f);
    // JSON has no way to write infinity or NaN. The throw has to come before anything changes, so
    // memory and file both still hold 2.5 afterwards.
    for (float bad : {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        EXPECT_THROW(speed.SetValue(bad), std::invalid_argument);
        EXPECT_EQ(speed.Value(), 2.5f);
        EXPECT_EQ(Text("speed"), "2.5");
    }
}

// A write that cannot reach the disk keeps the value in memory, says so once
// and is made again, with every other unsaved key, at the next change.
TEST_F(SavedValueTest, FailedWriteLivesInMemoryAndIsRetriedAtTheNextChange) {
    SavedValue<int> money("money", 200);
    SavedValue<int> level("currentLevel", -1);
    money.SetValue(10);
    // A folder with the key's name makes writes of this one key fail while money can still be
    // written next to it.
    Storage::CreateDirectory(FileOf("currentLevel") + "/inside");  // a folder in the way
    std::vector<std::string> reasons;
    engine::ScopedConnection told = SavedValue<>::WriteFailed().Add([&](const std::string& r) { reasons.push_back(r); });
    engine::LogCapture log;
    std::vector<int> seen;
    engine::Subscription watch = level.Subscribe([&](const int& v) { seen.push_back(v); });
    EXPECT_NO_THROW(level.SetValue(4));
    EXPECT_EQ(level.Value(), 4);
    EXPECT_EQ(SavedValue<int>("currentLevel", 0).Value(), 4) << "a second owner sees the unsaved value";
    // Observers are told of the new value even though it did not reach the disk.
    EXPECT_EQ(seen, (std::vector<int>{-1, 4}));
    ASSERT_EQ(reasons.size(), 1u);
    EXPECT_NE(reasons[0].find("is a directory"), std::string::npos) << reasons[0];
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Progress cannot be saved"));
    EXPECT_EQ(SavedValue<>::UnsavedKeys(), (std::vector<std::string>{"currentLevel"}));

    level.SetValue(5);  // still failing: not told again
    // This change also tries the level again; that attempt fails without a second notice and does
    // not hold up money's own write.
    money.SetValue(11);  // this write succeeds, the level is still in the way
    EXPECT_EQ(reasons.size(), 1u);
    EXPECT_EQ(log.Count("Progress cannot be saved"), 1);
    EXPECT_EQ(Text("money"), "11");

    Storage::DeleteDirectory(FileOf("currentLevel"));
    money.SetValue(12);  // the first change after the fault saves everything
    EXPECT_EQ(Text("money"), "12");
    // The retry stores the latest value, 5, and not the 4 whose write failed first.
    EXPECT_EQ(Text("currentLevel"), "5");
    EXPECT_TRUE(SavedValue<>::UnsavedKeys().empty());
}

// Root reads any file, so as root the read runs as an unprivileged user that
// owns the folders but not the file.
class AsUnprivileged {
public:
    explicit AsUnprivileged(const std::vector<std::string>& folders) {
        // Any other user is already stopped by the file's mode, so nothing is switched.
        if (::geteuid() != 0) return;
        // Renaming or creating a file needs write access to its folder, so the folders change
        // owner while the file inside stays root's.
        for (const std::string& f : folders) EXPECT_EQ(::chown(f.c_str(), 65534, 65534), 0) << f;
        // The group goes first: once the user is no longer root, the process may not change its
        // group this way.
        _switched = ::setegid(65534) == 0 && ::seteuid(65534) == 0;
        EXPECT_TRUE(_switched);
    }
    ~AsUnprivileged() {
        if (_switched) {
            // The reverse order of the constructor: root has to be regained before the group can
            // be set back.
            EXPECT_TRUE(::seteuid(0) == 0 && ::setegid(0) == 0);
        }
    }

private:
    bool _switched = false;
};

TEST_F(SavedValueTest, UnreadableFileIsKeptAsideAndPlayGoesOn) {
    Put("money", "500");
    // Mode 0 takes read access from the owner as well, though not from root.
    ASSERT_EQ(::chmod(FileOf("money").c_str(), 0), 0);
    engine::LogCapture log;
    {
        // Limited to this block, so that the checks after it run with the original user again.
        AsUnprivileged user({DataDir(), DataDir() + "/save3"});
        SavedValue<int> money("money", 200);
        EXPECT_EQ(money.Value(), 200);
        // The old file was moved aside by the read, so this creates a fresh one under the same
        // name.
        money.SetValue(210);
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Saved value \"money\" could not be read"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Permission denied"));
    EXPECT_EQ(Text("money"), "210");
    EXPECT_EQ(Text("money.corrupt"), "500") << "the unreadable file is kept";
}

TEST_F(SavedValueTest, StaleTemporaryFilesAreRemovedAtStart) {
    Put("money", "5");
    // A writer that died (a pid past any pid_max), a live one (this process), and a stranger.
    const std::string stale = FileOf(".money.tmp-999999999-0123456789abcdef");
    // Its process is still running and could be in the middle of a write, so the file has to stay.
    const std::string live = FileOf(".money.tmp-" + std::to_string(::getpid()) + "-0123456789abcdef");
    // Has the prefix but no process number after it, so it is not taken for one of the writer's
    // own files.
    const std::string other = FileOf(".money.tmp-notes");
    for (const std::string& p : {stale, live, other}) Storage::WriteAllText(p, "x");
    SavedValue<>::RemoveStaleTemporaryFiles();
    EXPECT_FALSE(Storage::FileExists(stale));
    EXPECT_TRUE(Storage::FileExists(live));
    EXPECT_TRUE(Storage::FileExists(other));
    EXPECT_EQ(Text("money"), "5");
}


}  // namespace
