/*
 * Checks how remote values are fetched, merged and kept. The document is a file in the settings
 * folder; FetchValues reads it and calls back on a later frame, once, whether or not it succeeded.
 * Values come from the document laid over the defaults, from the cached earlier answer if the
 * document is bad, and from the defaults alone if there is no usable cache. What is logged tells
 * these cases apart, as the callback itself carries no result.
 */
#include "platform/sdk/WendrelRemoteConfig.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/io/Storage.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

class WendrelRemoteConfigTest : public zan::testing::EngineTest {
protected:
    // The folder has to exist before the document can be written, and a new text replaces the
    // previous one.
    void WriteRemote(const std::string& text) {
        Storage::CreateDirectory(WendrelRemoteConfig::SettingsFolder());
        Storage::WriteAllText(WendrelRemoteConfig::SettingsFolder() + "/remote.json", text);
    }
    // Fetches and runs frames until well after the answer; returns the calls.
    int FetchAndCount() {
        // Returned as a count so that a test notices both an answer that never came and one given
        // twice. The callback refers to this local, so the answer has to arrive within the frames
        // run below.
        int calls = 0;
        WendrelRemoteConfig::FetchValues([&] { ++calls; });
        EXPECT_EQ(calls, 0) << "the answer comes on a later frame";
        Frames(3);
        return calls;
    }
};

TEST_F(WendrelRemoteConfigTest, SuccessMergesTypedValuesOverTheDefaultsAndCallsBackOnce) {
    WendrelRemoteConfig::SetDefaultValues({{"new_ui", 1}, {"kept", std::string("d")}});
    WriteRemote(R"({"new_ui": 0, "ratio": 1.5, "flag": true, "title": "x", "list": [1]})");
    // Setting defaults is not an answer: there is no dictionary until a fetch has ended.
    EXPECT_FALSE(WendrelRemoteConfig::GetValuesDictionary());

    EXPECT_EQ(FetchAndCount(), 1);
    auto values = WendrelRemoteConfig::GetValuesDictionary();
    ASSERT_TRUE(values);
    EXPECT_EQ(values->at("new_ui"), RemoteValue(0));
    EXPECT_EQ(values->at("ratio"), RemoteValue(1.5));
    EXPECT_EQ(values->at("flag"), RemoteValue(true));
    EXPECT_EQ(values->at("title"), RemoteValue(std::string("x")));
    // An array has no typed value of its own and is kept as its JSON text.
    EXPECT_EQ(values->at("list"), RemoteValue(std::string("[1]")));
    // Absent from the document, so the default shows through.
    EXPECT_EQ(values->at("kept"), RemoteValue(std::string("d")));
}

TEST_F(WendrelRemoteConfigTest, FailureCallsBackOnceWithTheDefaultsOrTheCachedAnswer) {
    WendrelRemoteConfig::SetDefaultValues({{"new_ui", 1}});
    {
        LogCapture log;
        EXPECT_EQ(FetchAndCount(), 1);  // no document
        EXPECT_EQ(WendrelRemoteConfig::GetValuesDictionary()->at("new_ui"), RemoteValue(1));
        EXPECT_TRUE(log.Contains(LogLevel::Info, "using the default values")) << "no document is the usual case";
    }
    // Both the document and the cache now hold 2 while the default is 1, so the value read after a
    // broken document tells which source was used.
    WriteRemote(R"({"new_ui": 2})");
    EXPECT_EQ(FetchAndCount(), 1);

    for (const char* broken : {"{\"new_ui\": ", "[1, 2]"}) {
        SCOPED_TRACE(broken);
        WriteRemote(broken);
        LogCapture log;
        EXPECT_EQ(FetchAndCount(), 1);
        EXPECT_EQ(WendrelRemoteConfig::GetValuesDictionary()->at("new_ui"), RemoteValue(2));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "using the cached values"));
    }
}

// A document nested a hundred thousand levels deep once crashed every start
// (the answer it gave was cached and written back); a huge one is refused
// too, and a broken cache is said even without a document.
TEST_F(WendrelRemoteConfigTest, DeepOrHugeDocumentsAndABrokenCacheAreRefusedWithAWarning) {
    WendrelRemoteConfig::SetDefaultValues({{"new_ui", 1}});
    const std::string cache = WendrelRemoteConfig::SettingsFolder() + "/" + WendrelRemoteConfig::CacheName;
    struct Case {
        std::string document;
        const char* problem;
    };
    // The first document is small enough in bytes but nested 100000 deep; the second is flat, but
    // its 2 MiB of digits exceed the limit of 1048576 bytes.
    const Case cases[] = {
        {"{\"new_ui\":" + std::string(100000, '[') + std::string(100000, ']') + "}", "levels deep"},
        {"{\"new_ui\":" + std::string(2 * 1024 * 1024, '7') + "}", "bytes, more than the 1048576"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        // With the old cache gone, a value of 1 can only be the default, and a cache found
        // afterwards could only come from this fetch.
        Storage::DeleteFile(cache);
        WriteRemote(c.document);
        LogCapture log;
        EXPECT_EQ(FetchAndCount(), 1);
        EXPECT_EQ(WendrelRemoteConfig::GetValuesDictionary()->at("new_ui"), RemoteValue(1));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.problem));
        EXPECT_FALSE(Storage::FileExists(cache)) << "nothing of it is cached";
        // The documents run to 200000 characters and more, so a message that quoted one whole
        // would fail here.
        for (const auto& line : log.Lines()) EXPECT_LT(line.text.size(), 1000u) << "the log quotes no more than a start";
    }
    Storage::DeleteFile(WendrelRemoteConfig::SettingsFolder() + "/remote.json");
    // Cut off in the middle, and there is no document either, so only the defaults are left. The
    // callback must still come once.
    Storage::WriteAllText(cache, "{\"new_ui\": ");
    LogCapture log;
    EXPECT_EQ(FetchAndCount(), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "the cached answer cannot be used")) << "a broken cache is said";
    EXPECT_EQ(WendrelRemoteConfig::GetValuesDictionary()->at("new_ui"), RemoteValue(1));
}

}  // namespace
