// The files replays are made of and kept in: the content digest, the saved
// state of the data folder, the rotation of the recent replays.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/io/Storage.h"
#include "platform/replay/ContentDigest.h"
#include "platform/replay/RecentReplays.h"
#include "platform/replay/StateFiles.h"
#include "tests/support/TestEngine.h"

namespace zan::testing {
namespace {

using engine::Storage;

// Creates the parent folders first, since opening a stream does not. The unnamed stream closes at
// the end of its statement, so the text is on disk when Write returns.
void Write(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path) << text;
}

TEST(ContentDigestTest, AnyChangedByteOrNameChangesTheDigest) {
    TempDir a, b;
    for (const TempDir* d : {&a, &b}) {
        Write(d->Path() + "/tables/T.json", "{\"x\": 1}");
        Write(d->Path() + "/build.json", "{}");
    }
    // Both folders get the same files under different temporary paths, so equal digests show that
    // the folder's own path is not part of the digest.
    const std::string digest = engine::ContentDigest::OfFolder(a.Path());
    EXPECT_EQ(digest.size(), 64u);
    EXPECT_EQ(engine::ContentDigest::OfFolder(b.Path()), digest) << "same files, same digest";
    Write(b.Path() + "/tables/T.json", "{\"x\": 2}");
    EXPECT_NE(engine::ContentDigest::OfFolder(b.Path()), digest);
    // Puts the old content back so that the file name is the only difference left for the next
    // comparison.
    Write(b.Path() + "/tables/T.json", "{\"x\": 1}");
    std::filesystem::rename(b.Path() + "/build.json", b.Path() + "/build2.json");
    EXPECT_NE(engine::ContentDigest::OfFolder(b.Path()), digest);
    // The name is restored too, which leaves the empty file as the only difference.
    std::filesystem::rename(b.Path() + "/build2.json", b.Path() + "/build.json");
    Write(b.Path() + "/new/empty.json", "");
    EXPECT_NE(engine::ContentDigest::OfFolder(b.Path()), digest) << "an added empty file counts";
}

TEST(StateFilesTest, TheEntriesOfTheDataFolderReadAndWriteBack) {
    TempDir data;
    Write(data.Path() + "/save3/money", "486");
    Write(data.Path() + "/save3/ftue.corrupt", "x");
    Write(data.Path() + "/save3/.money.tmp-1-2", "4");
    Write(data.Path() + "/SaveData", "{}");
    Write(data.Path() + "/zan.log", "not state");
    // Entries may be folders or single files. Analytics does not exist here, and Read passes over
    // it without an error.
    const engine::StateFiles files({"save3", "SaveData", "Analytics"});
    const engine::ReplayFiles read = files.Read(data.Path());
    // The .corrupt file and the temporary file are left out although they lie inside a listed
    // folder; zan.log is left out because no entry names it.
    EXPECT_EQ(read, (engine::ReplayFiles{{"SaveData", "{}"}, {"save3/money", "486"}}));

    TempDir fresh;
    engine::StateFiles::Write(fresh.Path(), read);
    // Reading the fresh folder gives the same files, so Write also created the save3 folder they
    // need.
    EXPECT_EQ(files.Read(fresh.Path()), read);
}

TEST(RecentReplaysTest, TheNewestThreeAreKept) {
    TempDir data;
    // Keeps seeds 1 to 5 in that order, each as the newest; seeds 1 and 2 are pushed out.
    for (int n = 1; n <= 5; ++n) {
        engine::Replay r;
        r.seed = static_cast<std::uint64_t>(n);
        engine::RecentReplays::Keep(data.Path(), r);
    }
    // Slot 1 is the newest: slots 1, 2 and 3 hold seeds 5, 4 and 3, which is 6 - n.
    for (int n = 1; n <= engine::RecentReplays::Kept; ++n)
        EXPECT_EQ(engine::Replay::Load(engine::RecentReplays::PathOf(data.Path(), n)).seed,
                  static_cast<std::uint64_t>(6 - n))
            << "fight-" << n << " holds the " << n << ". newest";
    EXPECT_EQ(Storage::ListFolder(data.Path() + "/replays").size(), 3u);
    EXPECT_EQ(engine::RecentReplays::PathOf(data.Path(), 1), data.Path() + "/replays/fight-1.zanreplay");
}

}  // namespace
}  // namespace zan::testing
