/*
 * Checks the lookup of content documents by a name without extension: "Halvorn/BuildNumber" stands
 * for resources/Halvorn/BuildNumber.json under the content root. The fixture builds a private root
 * for each case. Two outcomes are kept apart: a proper name with no file behind it gives false or
 * nullopt, while a name that is malformed or leads outside the folder throws.
 */
#include "platform/io/Resources.h"

#include <gtest/gtest.h>

#include "platform/io/Storage.h"
#include "tests/support/TestEngine.h"

using engine::Resources;
using engine::Storage;
using engine::StorageError;

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Storage::SetContentRoot(_root.Path() + "/content");
        Storage::CreateDirectory(_root.Path() + "/content/resources/Halvorn");
        Storage::WriteAllText(_root.Path() + "/content/resources/Halvorn/BuildNumber.json", "{\"buildNumber\":42}");
        // Outside the resources folder: must not be reachable by name.
        Storage::WriteAllText(_root.Path() + "/content/secret.json", "{}");
    }
    void TearDown() override { Storage::SetContentRoot(""); }
    zan::testing::TempDir _root;
};

TEST_F(ResourcesTest, LoadsDocumentsByName) {
    EXPECT_TRUE(Resources::Exists("Halvorn/BuildNumber"));
    EXPECT_EQ(Resources::LoadText("Halvorn/BuildNumber"), "{\"buildNumber\":42}");
    EXPECT_EQ(Resources::FilePath("Halvorn/BuildNumber"), _root.Path() + "/content/resources/Halvorn/BuildNumber.json");
}

TEST_F(ResourcesTest, MissingDocumentIsNulloptNotAnError) {
    EXPECT_FALSE(Resources::Exists("Halvorn/AnalyticsSettings"));
    EXPECT_EQ(Resources::LoadText("Halvorn/AnalyticsSettings"), std::nullopt);
    // A folder of that name is not a document either.
    Storage::CreateDirectory(_root.Path() + "/content/resources/Halvorn/Folder.json");
    // The path exists and has the right extension, so a plain existence test would say yes; the
    // lookup must also see that it is a regular file.
    EXPECT_FALSE(Resources::Exists("Halvorn/Folder"));
    EXPECT_EQ(Resources::LoadText("Halvorn/Folder"), std::nullopt);
}

TEST_F(ResourcesTest, NamesThatLeaveTheResourcesFolderAreRefused) {
    // "../secret" and "Halvorn/../../secret" both lead to content/secret.json, which exists, so a
    // lookup that merely opened the joined path would succeed.
    for (const char* bad : {"../secret", "Halvorn/../../secret", "..", "/etc/passwd", "", "Halvorn/"}) {
        EXPECT_THROW(Resources::Exists(bad), StorageError) << bad;
        EXPECT_THROW(Resources::LoadText(bad), StorageError) << bad;
    }
}

}  // namespace
