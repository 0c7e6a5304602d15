/*
 * Runs Storage against the real file system: how it picks the data folder and the content root,
 * how it reads, writes, moves and deletes, and what is left on disk when a step fails. The fixture
 * gives each test a temporary folder, and In turns a short name into a path inside it. The chosen
 * paths and the environment belong to the whole process, so TearDown resets the paths and
 * ScopedEnv puts variables back. Many tests set up their files with PutFile and check the folder
 * with Listing, so that neither step depends on the code under test.
 */
#include "platform/io/Storage.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <optional>
#include <set>

#include "tests/support/TestEngine.h"

using engine::Storage;
using engine::StorageError;
using zan::testing::TempDir;
namespace fs = std::filesystem;

namespace {

// Names of everything in a folder, to see leftovers such as temporary files.
std::set<std::string> Listing(const std::string& folder) {
    // A set makes the order in which the iterator returns entries irrelevant. Only direct children
    // are listed, not the contents of subfolders.
    std::set<std::string> names;
    for (auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
}

// The parent folder must already exist, since a stream creates only the file itself.
void PutFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// Sets an environment variable for the life of the object, then restores it.
class ScopedEnv {
public:
    // The old value is copied before the change, because setenv may invalidate the pointer getenv
    // returned. A null value unsets the variable for the scope.
    ScopedEnv(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (_old)
            setenv(_name, _old->c_str(), 1);
        else
            unsetenv(_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the object, as a string literal does.
    const char* _name;
    // Without a value the variable was not set at all, which is restored differently from one set
    // to an empty text.
    std::optional<std::string> _old;
};

class StorageTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Both settings are static and would otherwise carry over into the next test.
        Storage::SetPersistentDataPath("");
        Storage::SetContentRoot("");
    }
    std::string In(const std::string& name) const { return _dir.Path() + "/" + name; }
    TempDir _dir;
};

// ---- data folder and content root ----

TEST_F(StorageTest, DataPathPrefersSetPathThenEnvThenXdgThenHome) {
    // Separate folders let each result show which source was used. They are declared before the
    // ScopedEnv objects, so the variables are restored before the folders are destroyed.
    TempDir setDir, envDir, xdgDir, homeDir;
    ScopedEnv env("ZAN_DATA_DIR", envDir.Path().c_str());
    ScopedEnv xdg("XDG_DATA_HOME", xdgDir.Path().c_str());
    ScopedEnv home("HOME", homeDir.Path().c_str());

    Storage::SetPersistentDataPath(setDir.Path() + "/fromArgs/");
    // The trailing slash given above is dropped from the result.
    EXPECT_EQ(Storage::PersistentDataPath(), setDir.Path() + "/fromArgs");
    EXPECT_TRUE(Storage::DirectoryExists(setDir.Path() + "/fromArgs")) << "created when first asked for";

    Storage::SetPersistentDataPath("");
    EXPECT_EQ(Storage::PersistentDataPath(), envDir.Path());

    // Changing the variable directly is fine here: the destructor of env restores the value it
    // saved at the start, whatever happened in between.
    unsetenv("ZAN_DATA_DIR");
    // The XDG folder is shared between programs, so a zan subfolder is added; the path from
    // ZAN_DATA_DIR is used as it is.
    EXPECT_EQ(Storage::PersistentDataPath(), xdgDir.Path() + "/zan");
    EXPECT_TRUE(Storage::DirectoryExists(xdgDir.Path() + "/zan"));

    // A relative XDG_DATA_HOME is not a valid setting and is ignored.
    setenv("XDG_DATA_HOME", "relative/path", 1);
    EXPECT_EQ(Storage::PersistentDataPath(), homeDir.Path() + "/.local/share/zan");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(Storage::PersistentDataPath(), homeDir.Path() + "/.local/share/zan");
    EXPECT_TRUE(Storage::DirectoryExists(homeDir.Path() + "/.local/share/zan"));
}

TEST_F(StorageTest, DataPathThatCannotBeCreatedThrowsNamingIt) {
    // A regular file stands where a parent folder is needed, so creating the folder fails whatever
    // the user's permissions are.
    PutFile(In("file"), "x");
    Storage::SetPersistentDataPath(In("file/data"));
    try {
        Storage::PersistentDataPath();
        FAIL() << "expected StorageError";
    } catch (const StorageError& e) {
        EXPECT_NE(std::string(e.what()).find(In("file/data")), std::string::npos) << e.what();
    }
}

TEST_F(StorageTest, ContentRootPrefersSetRootThenEnvThenSourceTree) {
    TempDir envRoot;
    {
        // Unset for this block, so that a value from the developer's shell cannot hide the source
        // tree default.
        ScopedEnv env("ZAN_CONTENT_DIR", nullptr);
        EXPECT_EQ(Storage::ContentRoot(), std::string(ZAN_SOURCE_DIR) + "/content");
    }
    ScopedEnv env("ZAN_CONTENT_DIR", envRoot.Path().c_str());
    EXPECT_EQ(Storage::ContentRoot(), envRoot.Path());
    Storage::SetContentRoot(_dir.Path());
    EXPECT_EQ(Storage::ContentRoot(), _dir.Path());
}

TEST_F(StorageTest, AnInstalledExecutableFindsShareZanContentBeforeTheSourceTree) {
    // prefix/bin/zan beside prefix/share/zan/content, as cmake --install and
    // the package lay it out.
    const std::string bin = In("prefix/bin");
    Storage::CreateDirectory(bin);
    EXPECT_EQ(Storage::ContentRootBeside(bin), std::string(ZAN_SOURCE_DIR) + "/content")
        << "without an installed content folder a development build reads the source tree";
    Storage::CreateDirectory(In("prefix/share/zan/content"));
    EXPECT_EQ(Storage::ContentRootBeside(bin), In("prefix/share/zan/content"));
    // A trailing slash must not change which folder counts as the parent: prefix/bin/ still leads
    // to prefix/share.
    EXPECT_EQ(Storage::ContentRootBeside(bin + "/"), In("prefix/share/zan/content"));
    // A file in the folder's place is no content folder.
    Storage::CreateDirectory(In("other/bin"));
    Storage::CreateDirectory(In("other/share/zan"));
    PutFile(In("other/share/zan/content"), "x");
    EXPECT_EQ(Storage::ContentRootBeside(In("other/bin")), std::string(ZAN_SOURCE_DIR) + "/content");
}

// ---- reading and writing ----

TEST_F(StorageTest, WriteThenReadGivesTheSameBytes) {
    // The explicit length keeps the NUL: 3 + 1 + 6 bytes are 10, while the bare literal would end
    // after "nul".
    const std::string cases[] = {"", "5", "{\"a\":1}\n", "Drache \xe9\xbe\x99 \xc3\xa9", std::string("nul\0inside", 10),
                                 std::string(200000, 'x')};
    for (const auto& text : cases) {
        // Each case overwrites the same file, so bytes left over from a longer earlier text would
        // show in the content and the length.
        Storage::WriteAllText(In("value"), text);
        EXPECT_EQ(Storage::ReadAllText(In("value")), text);
        EXPECT_EQ(Storage::FileLength(In("value")), text.size());
    }
    EXPECT_EQ(Listing(_dir.Path()), std::set<std::string>{"value"}) << "no temporary file may stay behind";
}

TEST_F(StorageTest, ExistsTellsFilesFromFolders) {
    PutFile(In("f"), "x");
    Storage::CreateDirectory(In("d"));
    EXPECT_TRUE(Storage::FileExists(In("f")));
    EXPECT_FALSE(Storage::FileExists(In("d")));
    EXPECT_FALSE(Storage::FileExists(In("missing")));
    EXPECT_FALSE(Storage::FileExists(""));
    EXPECT_TRUE(Storage::DirectoryExists(In("d")));
    EXPECT_FALSE(Storage::DirectoryExists(In("f")));
    EXPECT_FALSE(Storage::DirectoryExists(In("missing")));
}

TEST_F(StorageTest, FailuresThrowStorageErrorNamingThePath) {
    Storage::CreateDirectory(In("folder"));
    PutFile(In("file"), "x");
    struct Case {
        const char* what;
        std::string path;
        // Holding the call in a function delays it until the loop runs it inside the try block.
        std::function<void()> run;
    };
    // The path is the text the message must contain; for a move that is the source.
    const Case cases[] = {
        {"read missing", In("missing"), [&] { Storage::ReadAllText(In("missing")); }},
        {"read folder", In("folder"), [&] { Storage::ReadAllText(In("folder")); }},
        {"write into missing folder", In("nowhere/x"), [&] { Storage::WriteAllText(In("nowhere/x"), "1"); }},
        {"length of missing", In("missing"), [&] { Storage::FileLength(In("missing")); }},
        {"length of folder", In("folder"), [&] { Storage::FileLength(In("folder")); }},
        {"create folder over file", In("file"), [&] { Storage::CreateDirectory(In("file")); }},
        {"delete folder that is a file", In("file"), [&] { Storage::DeleteDirectory(In("file")); }},
        {"delete file that is a folder", In("folder"), [&] { Storage::DeleteFile(In("folder")); }},
        {"move missing", In("missing"), [&] { Storage::MoveFile(In("missing"), In("to")); }},
    };
    for (const auto& c : cases) {
        try {
            c.run();
            ADD_FAILURE() << c.what << ": no error";
        } catch (const StorageError& e) {
            EXPECT_NE(std::string(e.what()).find(c.path), std::string::npos) << c.what << ": " << e.what();
        }
    }
    // Refused deletes leave things as they were.
    EXPECT_TRUE(Storage::FileExists(In("file")));
    EXPECT_TRUE(Storage::DirectoryExists(In("folder")));
}

// ---- atomic replacement ----

TEST_F(StorageTest, FailedWriteKeepsTheOldContentAndLeavesNoTemporaryFile) {
    Storage::WriteAllText(In("save"), "old content");

    // Make the write fail halfway: files may not grow past 16 bytes for a
    // moment. A write that truncated the target first would lose "old content".
    struct rlimit saved {};
    // Checked before anything is changed, because the old limit is needed to undo the lowering.
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going past the limit raises SIGXFSZ, which ends the process by default. When it is ignored,
    // the write fails with an error that Storage can report.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Only the soft limit is lowered. An ordinary process may raise it again up to the hard limit,
    // but could not raise a lowered hard limit.
    small.rlim_cur = 16;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The outcome is only noted here and checked after the limit is lifted, since the limit also
    // applies to any file the test program itself writes.
    bool threw = false;
    try {
        Storage::WriteAllText(In("save"), std::string(4096, 'n'));
    } catch (const StorageError&) {
        threw = true;
    }
    // The limit goes back before the signal handler, so the signal stays ignored for as long as
    // the small limit holds.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_TRUE(threw);
    EXPECT_EQ(Storage::ReadAllText(In("save")), "old content");
    EXPECT_EQ(Listing(_dir.Path()), std::set<std::string>{"save"});
}

TEST_F(StorageTest, WriteOntoAFolderFailsAndLeavesTheFolderAlone) {
    Storage::CreateDirectory(In("slot"));
    PutFile(In("slot/inside"), "keep");
    EXPECT_THROW(Storage::WriteAllText(In("slot"), "new"), StorageError);
    // The file inside shows that the folder was not emptied or replaced to make room for the new
    // file.
    EXPECT_EQ(Storage::ReadAllText(In("slot/inside")), "keep");
    EXPECT_EQ(Listing(_dir.Path()), std::set<std::string>{"slot"});
}

TEST_F(StorageTest, WriteKeepsThePermissionsOfTheReplacedFile) {
    PutFile(In("f"), "a");
    // Owner-only access differs from what a new file gets under a common umask: 022 would give
    // 0644 rather than 0600. A replacement created with default permissions would therefore be
    // noticed.
    fs::permissions(In("f"), fs::perms::owner_read | fs::perms::owner_write);
    Storage::WriteAllText(In("f"), "b");
    // The mask keeps the nine read, write and execute bits and drops the set-id and sticky bits.
    EXPECT_EQ(fs::status(In("f")).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

// ---- folders and files ----

TEST_F(StorageTest, CreateAndDeleteFoldersWithContents) {
    Storage::CreateDirectory(In("a/b/c"));
    Storage::CreateDirectory(In("a/b/c"));  // existing folder is fine
    PutFile(In("a/b/c/file"), "x");
    PutFile(In("a/top"), "y");
    EXPECT_TRUE(Storage::DirectoryExists(In("a/b/c")));

    Storage::DeleteDirectory(In("a"));
    EXPECT_FALSE(Storage::DirectoryExists(In("a")));
    // Deleting what is already gone is no error, even when the parent is missing too, as in the
    // next line.
    EXPECT_NO_THROW(Storage::DeleteDirectory(In("a")));
    EXPECT_NO_THROW(Storage::DeleteDirectory(In("never/was")));
}

TEST_F(StorageTest, DeleteFolderRemovesALinkNotWhatItPointsTo) {
    TempDir outside;
    PutFile(outside.Path() + "/precious", "x");
    Storage::CreateDirectory(In("data"));
    // A delete that followed this link would remove the file outside the data folder.
    fs::create_directory_symlink(outside.Path(), In("data/link"));
    Storage::DeleteDirectory(In("data"));
    EXPECT_FALSE(Storage::DirectoryExists(In("data")));
    EXPECT_TRUE(Storage::FileExists(outside.Path() + "/precious"));
}

TEST_F(StorageTest, DeleteFileAndMoveFile) {
    PutFile(In("gone"), "x");
    Storage::DeleteFile(In("gone"));
    EXPECT_FALSE(Storage::FileExists(In("gone")));
    EXPECT_NO_THROW(Storage::DeleteFile(In("gone")));

    PutFile(In("from"), "new");
    PutFile(In("to"), "old");
    // An existing file at the target is replaced; a folder there, as tested below, is refused and
    // the source stays.
    Storage::MoveFile(In("from"), In("to"));
    EXPECT_FALSE(Storage::FileExists(In("from")));
    EXPECT_EQ(Storage::ReadAllText(In("to")), "new");

    Storage::CreateDirectory(In("dir"));
    PutFile(In("from"), "x");
    EXPECT_THROW(Storage::MoveFile(In("from"), In("dir")), StorageError);
    EXPECT_TRUE(Storage::FileExists(In("from")));
}

}  // namespace
