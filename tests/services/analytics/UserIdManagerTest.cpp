/*
 * Checks where a player's identity comes from: the stored "userId" if it is usable, otherwise the
 * SHA-256 hash of the device identifier, which is then stored. The fixture controls the device
 * identifier through a machine-id file of its own and reads the store back directly. Each
 * temporary UserIdManager stands for a separate run of the game, so only the data folder links one
 * to the next.
 */
#include "services/analytics/UserIdManager.h"

#include <gtest/gtest.h>

#include "framework/lite/SaveSystemJson.h"
#include "platform/core/Log.h"
#include "platform/io/Device.h"
#include "platform/io/Storage.h"
#include "services/analytics/SHA256Util.h"
#include "tests/support/TestEngine.h"

using namespace Halvorn::Analytics;
using Halvorn::Lite::SaveSystemJson;

namespace {

class UserIdManagerTest : public zan::testing::EngineTest {
protected:
    void SetUp() override { UseMachineId("0123456789abcdef0123456789abcdef"); }
    void TearDown() override {
        // The list of machine-id files is global; left as it is, it would point later tests at a
        // deleted temporary folder.
        engine::Device::SetMachineIdFiles(engine::Device::DefaultMachineIdFiles());
        EngineTest::TearDown();
    }
    void UseMachineId(const std::string& id) {
        engine::Storage::WriteAllText(_machine.Path() + "/machine-id", id + "\n");
        engine::Device::SetMachineIdFiles({_machine.Path() + "/machine-id"});
    }
    std::string StoredText() {
        SaveSystemJson store("Analytics", false, nullptr);
        // The fallback text tells a missing entry from one stored as an empty string.
        return store.GetValue<std::string>("userId", "<none>");
    }
    zan::testing::TempDir _machine;
};

TEST_F(UserIdManagerTest, FirstRunHashesTheDeviceIdAndLaterRunsKeepIt) {
    const std::string expected = SHA256Util::Hash(engine::Device::UniqueIdentifier());
    EXPECT_EQ(UserIdManager().GetUserId(), expected);
    EXPECT_EQ(StoredText(), expected);
    EXPECT_FALSE(engine::Storage::FileExists(DataDir() + "/Analytics_hash")) << "the identity store has no digest";

    // Another run on a device whose identifier changed: the stored identity wins.
    UseMachineId("fedcba9876543210fedcba9876543210");
    // Makes sure the new machine id really gives another hash; otherwise the next check would pass
    // without the store being used.
    ASSERT_NE(SHA256Util::Hash(engine::Device::UniqueIdentifier()), expected);
    EXPECT_EQ(UserIdManager().GetUserId(), expected);
}

// A folder where the store should be (as a read-only or full data folder
// would do): the identity still comes, only its storing is skipped.
TEST_F(UserIdManagerTest, IdentityThatCannotBeStoredIsStillGiven) {
    engine::Storage::CreateDirectory(DataDir() + "/Analytics/in-the-way");
    engine::LogCapture log;
    EXPECT_EQ(UserIdManager().GetUserId(), SHA256Util::Hash(engine::Device::UniqueIdentifier()));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "could not be stored"));
}

TEST_F(UserIdManagerTest, StoredIdentityIsReturnedUnchanged) {
    {
        // The inner scope ends this store before the manager opens the same one.
        SaveSystemJson store("Analytics", false, nullptr);
        store.SetValue<std::string>("userId", "chosen-elsewhere");
    }
    EXPECT_EQ(UserIdManager().GetUserId(), "chosen-elsewhere");
}

TEST_F(UserIdManagerTest, UnusableStoredIdentityIsMadeAgain) {
    const std::string expected = SHA256Util::Hash(engine::Device::UniqueIdentifier());
    // Read as JSON in their turn, the three stored texts are null, a number and an empty string.
    // None may serve as an identity.
    for (const char* stored : {R"({"userId":"null"})", R"({"userId":"5"})", R"({"userId":"\"\""})"}) {
        engine::Storage::WriteAllText(DataDir() + "/Analytics", stored);
        EXPECT_EQ(UserIdManager().GetUserId(), expected) << stored;
        // The new identity also replaces the bad entry, so the next run finds a usable one.
        EXPECT_EQ(StoredText(), expected);
    }
}

TEST(SHA256UtilTest, LowerCaseHexOfUtf8Bytes) {
    EXPECT_EQ(SHA256Util::Hash("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // Two bytes above 0x7f: the digest is 32 bytes, so the text must still be 64 digits long.
    EXPECT_EQ(SHA256Util::Hash("\xc3\xa9").size(), 64u);
}

}  // namespace
