/*
 * Checks where the device id comes from: the first usable machine id file, or, when none is
 * usable, a generated id kept in the data folder. Each case writes its own id files and points the
 * lookup at them, so the ids of the host play no part. That lookup list is shared by the whole
 * process and has to be put back afterwards.
 */
#include "platform/io/Device.h"

#include <gtest/gtest.h>

#include <regex>

#include "platform/io/Storage.h"
#include "tests/support/TestEngine.h"

using engine::Device;
using engine::Storage;

namespace {

class DeviceTest : public zan::testing::EngineTest {
protected:
    void TearDown() override {
        Device::SetMachineIdFiles(Device::DefaultMachineIdFiles());
        EngineTest::TearDown();
    }
    // Points the machine id lookup at files in a private folder.
    void UseMachineIds(const std::vector<std::pair<std::string, std::optional<std::string>>>& files) {
        std::vector<std::string> paths;
        for (const auto& [name, content] : files) {
            std::string path = _ids.Path() + "/" + name;
            // An entry without content still adds its path, which makes a source that is listed
            // but missing. An entry with empty content makes a file that exists and holds nothing.
            if (content) Storage::WriteAllText(path, *content);
            paths.push_back(path);
        }
        Device::SetMachineIdFiles(paths);
    }
    std::string StoredIdPath() const { return DataDir() + "/device-id"; }
    zan::testing::TempDir _ids;
};

bool LooksLikeId(const std::string& id) { return std::regex_match(id, std::regex("[0-9a-f]{32}")); }

TEST_F(DeviceTest, MachineIdGivesAStableIdThatDoesNotRevealIt) {
    const std::string machineId = "0123456789abcdef0123456789abcdef";
    UseMachineIds({{"machine-id", machineId + "\n"}});
    std::string id = Device::UniqueIdentifier();
    EXPECT_TRUE(LooksLikeId(id)) << id;
    EXPECT_NE(id, machineId);
    EXPECT_EQ(Device::UniqueIdentifier(), id);
    EXPECT_FALSE(Storage::FileExists(StoredIdPath())) << "nothing is stored while the machine has an id";

    UseMachineIds({{"other", std::string("fedcba9876543210fedcba9876543210")}});
    EXPECT_NE(Device::UniqueIdentifier(), id) << "another machine, another id";
}

TEST_F(DeviceTest, EmptyOrMissingMachineIdFallsToTheNextSource) {
    // The missing file and the one holding only a space and a newline are passed over, so the id
    // comes from "dbus-id". The next lookup finds the same text under another file name and list
    // position and must give the same id.
    UseMachineIds({{"missing", std::nullopt}, {"empty", std::string(" \n")}, {"dbus", std::string("dbus-id")}});
    std::string fromDbus = Device::UniqueIdentifier();
    UseMachineIds({{"only", std::string("dbus-id")}});
    EXPECT_EQ(Device::UniqueIdentifier(), fromDbus);
}

TEST_F(DeviceTest, WithoutMachineIdAGeneratedIdIsKeptAndReused) {
    UseMachineIds({{"missing", std::nullopt}, {"empty", std::string("")}});
    std::string id = Device::UniqueIdentifier();
    EXPECT_TRUE(LooksLikeId(id)) << id;
    ASSERT_TRUE(Storage::FileExists(StoredIdPath()));
    EXPECT_EQ(Device::UniqueIdentifier(), id);

    // A damaged stored id is replaced rather than handed out.
    Storage::WriteAllText(StoredIdPath(), "not an id");
    // This call must write the replacement to disk as well as return it, or the second call would
    // give a different id.
    std::string fresh = Device::UniqueIdentifier();
    EXPECT_TRUE(LooksLikeId(fresh)) << fresh;
    EXPECT_EQ(Device::UniqueIdentifier(), fresh);
}

}  // namespace
