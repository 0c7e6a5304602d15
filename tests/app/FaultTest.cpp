// End to end under file-system faults and bad data: the built game plays a
// fight to the win screen while its data folder is read-only, full, holds
// unreadable files or folders in place of files, and with extreme saved
// values; a broken content document ends the run cleanly. In every case the
// game goes on (or stops with a message naming file and field), says what
// went wrong, and loses nothing that was already saved.
//
// Unreadable files and read-only folders need the game to run as an
// unprivileged user (root reads and writes anything): those runs go through
// `setpriv` as user 65534 with the data folder given to that user. The full
// disk is a small tmpfs, which only root can mount. Without these, the cases
// are skipped with the reason.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "tests/app/AppRun.h"
#include "tests/support/TestEngine.h"

namespace zan::testing {
namespace {

namespace fs = std::filesystem;
using app::Count;
using app::ReadFile;
using app::RunProgram;
using app::RunResult;
using app::WriteFile;

constexpr unsigned kNobody = 65534;

// Into the fight, attacking until the win screen's button is there.
std::string WinOneFight() {
    std::string s = app::kIntroToFight;
    for (int i = 0; i < 50; ++i) s += "key Space\nwait 0.4\n";
    return s + "wait-for NextButton 15\nwait 1\n";
}

class FaultTest : public ::testing::Test {
protected:
    std::string Data() const { return dir.Path() + "/data"; }
    std::string Save(const std::string& key) const { return Data() + "/save3/" + key; }
    void Seed(const std::string& key, const std::string& text) {
        fs::create_directories(Data() + "/save3");
        std::ofstream(Save(key)) << text;
    }
    // A player past the tutorial, with the default monster and 500 coins.
    void SeedPlayer() {
        Seed("ftue", "false");
        Seed("unlockedMonsters", "{\"Emberwing\":0}");
        Seed("money", "500");
    }
    void GiveDataTo(unsigned uid) {
        for (const std::string& path : {dir.Path(), Data(), Data() + "/save3"})
            ASSERT_EQ(::chown(path.c_str(), uid, uid), 0) << path << ": " << std::strerror(errno);
    }
    static bool CanDropToNobody() { return ::geteuid() == 0 && app::HasProgram("setpriv"); }

    RunResult Play(const std::string& name, bool asNobody = false, const std::map<std::string, std::string>& env = {}) {
        const std::string script = WriteFile(dir.Path(), name + ".txt", WinOneFight());
        ::chmod(script.c_str(), 0644);
        std::vector<std::string> args;
        if (asNobody) args = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
        for (const std::string& a : {std::string(ZAN_EXECUTABLE), std::string("--headless"), std::string("--data-dir"),
                                     Data(), std::string("--script"), script})
            args.push_back(a);
        return RunProgram(args, dir.Path() + "/" + name + ".out", env);
    }
    // The run reached the win screen: the script ran to its end.
    static void ExpectTheWinScreen(const RunResult& r) {
        EXPECT_EQ(r.exitCode, 0) << r.output;
        EXPECT_NE(r.output.find("Monster found: Emberwing"), std::string::npos) << r.output;
        EXPECT_EQ(r.output.find("Script failed"), std::string::npos) << r.output;
        EXPECT_EQ(r.output.find("composition failed"), std::string::npos) << "every service came up:\n" << r.output;
    }
    // Told once why progress cannot be saved.
    static void ExpectToldOnce(const RunResult& r, const std::string& reason) {
        EXPECT_EQ(Count(r.output, "Progress cannot be saved ("), 1) << r.output;
        EXPECT_EQ(Count(r.output, "Telling the player that progress cannot be saved"), 1) << "on screen:\n" << r.output;
        EXPECT_NE(r.output.find(reason), std::string::npos) << r.output;
    }

    TempDir dir;
};

TEST_F(FaultTest, FoldersInPlaceOfTheCoinsAndLevelFilesLeavePlayGoingFromMemory) {
    SeedPlayer();
    fs::remove(Save("money"));
    fs::create_directories(Save("money") + "/keep");
    fs::create_directories(Save("currentLevel") + "/keep");
    RunResult r = Play("folders");
    ExpectTheWinScreen(r);
    ExpectToldOnce(r, "is a directory");
    EXPECT_NE(r.output.find("a folder is in the way"), std::string::npos) << r.output;
    EXPECT_TRUE(fs::is_directory(Save("money") + "/keep")) << "nothing of the player's is removed";
    EXPECT_EQ(ReadFile(Save("unlockedMonsters")), "{\"Emberwing\":0}");
}

TEST_F(FaultTest, ReadOnlyDataFolderKeepsWhatWasSaved) {
    if (!CanDropToNobody()) GTEST_SKIP() << "needs root and setpriv to run the game as an unprivileged user";
    SeedPlayer();
    GiveDataTo(kNobody);
    for (const std::string& path : {Data(), Data() + "/save3"}) ::chmod(path.c_str(), 0555);
    RunResult r = Play("read-only", true);
    for (const std::string& path : {Data(), Data() + "/save3"}) ::chmod(path.c_str(), 0755);
    ExpectTheWinScreen(r);
    ExpectToldOnce(r, "Permission denied");
    EXPECT_NE(r.output.find("No log file"), std::string::npos) << "the log cannot be written there either";
    EXPECT_EQ(ReadFile(Save("money")), "500");
    EXPECT_EQ(ReadFile(Save("unlockedMonsters")), "{\"Emberwing\":0}");
}

TEST_F(FaultTest, UnreadableSavedFilesAreKeptAsideAndFightsArePlayed) {
    if (!CanDropToNobody()) GTEST_SKIP() << "needs root and setpriv to run the game as an unprivileged user";
    SeedPlayer();
    Seed("currentLevel", "3");
    Seed("haptics_enabled", "true");
    GiveDataTo(kNobody);
    for (const char* key : {"money", "currentLevel", "unlockedMonsters", "haptics_enabled"})
        ASSERT_EQ(::chmod(Save(key).c_str(), 0), 0);  // still root's: the game's user cannot open them
    RunResult r = Play("unreadable", true);
    ExpectTheWinScreen(r);
    EXPECT_NE(r.output.find("Saved value \"money\" could not be read"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("Permission denied"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("Progress cannot be saved"), std::string::npos) << "the folder itself is writable";
    // The unreadable files wait beside the new ones, as they were.
    EXPECT_EQ(ReadFile(Save("money.corrupt")), "500");
    EXPECT_EQ(ReadFile(Save("currentLevel.corrupt")), "3");
    EXPECT_EQ(ReadFile(Save("unlockedMonsters.corrupt")), "{\"Emberwing\":0}");
    EXPECT_GT(std::stoi(ReadFile(Save("money"))), 200) << "the fight's coins were paid on the defaults";
    EXPECT_EQ(ReadFile(Save("currentLevel")), "0");
}

TEST_F(FaultTest, AutoplayOnUnreadableCoinsPlaysItsFights) {
    if (!CanDropToNobody()) GTEST_SKIP() << "needs root and setpriv to run the game as an unprivileged user";
    SeedPlayer();
    GiveDataTo(kNobody);
    ASSERT_EQ(::chmod(Save("money").c_str(), 0), 0);
    RunResult r = RunProgram({"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", ZAN_EXECUTABLE,
                              "--headless", "--data-dir", Data(), "--autoplay", "2"},
                             dir.Path() + "/autoplay.out");
    EXPECT_EQ(r.exitCode, 1) << "the unreadable file is an error line, not a crash:\n" << r.output;
    EXPECT_NE(r.output.find("[info] Autoplay: 2 fights, "), std::string::npos) << r.output;
    EXPECT_EQ(ReadFile(Save("money.corrupt")), "500");
}

// A full disk: a small tmpfs filled to the last byte after the saves were made.
class FullDisk {
public:
    explicit FullDisk(const std::string& path) : _path(path) {
        fs::create_directories(path);
        _mounted = ::geteuid() == 0 && ::mount("tmpfs", path.c_str(), "tmpfs", 0, "size=256k") == 0;
    }
    ~FullDisk() {
        if (_mounted) ::umount2(_path.c_str(), MNT_DETACH);
    }
    bool Mounted() const { return _mounted; }
    // Writes a filler until no byte is left.
    void Fill() const {
        std::ofstream filler(_path + "/filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
        }
        filler.clear();
        for (int i = 0; i < 4096 && filler.put('x') && filler.flush(); ++i) {
        }
    }

private:
    std::string _path;
    bool _mounted = false;
};

TEST_F(FaultTest, FullDiskKeepsWhatWasSavedAndPlayGoesOn) {
    FullDisk disk(Data());
    if (!disk.Mounted()) GTEST_SKIP() << "needs root to mount a small tmpfs";
    SeedPlayer();
    std::ofstream(Data() + "/zan.log") << "[info] an earlier run\n";
    disk.Fill();
    RunResult r = Play("full");
    ExpectTheWinScreen(r);
    ExpectToldOnce(r, "No space left on device");
    EXPECT_EQ(Count(r.output, "lines are missing from it"), 1) << "the log's own loss is said once:\n" << r.output;
    EXPECT_EQ(ReadFile(Save("money")), "500");
    EXPECT_EQ(ReadFile(Save("unlockedMonsters")), "{\"Emberwing\":0}");
    EXPECT_EQ(ReadFile(Data() + "/zan.log.1"), "[info] an earlier run\n");
}

TEST_F(FaultTest, CoinsAtTheLimitStayThereAndLeftoversOfKilledSavesAreCleared) {
    SeedPlayer();
    Seed("money", std::to_string(std::numeric_limits<int>::max()));
    Seed(".money.tmp-999999999-0123456789abcdef", "12");  // a save killed mid-write
    std::ofstream(Data() + "/zan.log") << "[info] an earlier run\n";
    RunResult r = Play("limit");
    ExpectTheWinScreen(r);
    EXPECT_EQ(r.output.find("[error]"), std::string::npos) << r.output;
    EXPECT_EQ(ReadFile(Save("money")), std::to_string(std::numeric_limits<int>::max())) << "no wrap to a negative count";
    EXPECT_FALSE(fs::exists(Save(".money.tmp-999999999-0123456789abcdef")));
    EXPECT_EQ(ReadFile(Data() + "/zan.log.1"), "[info] an earlier run\n");
    EXPECT_NE(ReadFile(Data() + "/zan.log").find("Monster found: Emberwing"), std::string::npos);
}

TEST_F(FaultTest, BrokenContentEndsTheRunWithTheFileAndFieldInTheLogAndOnStandardError) {
    const std::string content = dir.Path() + "/content";
    fs::copy(ZAN_SOURCE_DIR "/content", content, fs::copy_options::recursive);
    const std::string table = content + "/tables/EmberwingNpc.json";
    std::string text = ReadFile(table);
    const std::size_t at = text.find("\"MaxHP\": ");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 9, "\"MaxHP\": -");
    std::ofstream(table) << text;
    SeedPlayer();
    RunResult r = Play("broken", false, {{"ZAN_CONTENT_DIR", content}});
    EXPECT_EQ(r.exitCode, 1) << r.output;
    const std::string where = "tables/EmberwingNpc.json: /_levelDetails/0/MaxHP";
    EXPECT_NE(r.output.find("zan: The game stopped on an error: "), std::string::npos) << "standard error:\n" << r.output;
    EXPECT_NE(ReadFile(Data() + "/zan.log").find(where), std::string::npos) << ReadFile(Data() + "/zan.log");
    EXPECT_EQ(ReadFile(Save("money")), "500");
    // For the bug report: the run up to the error, kept as a replay.
    EXPECT_NE(ReadFile(Data() + "/replays/error.zanreplay").find("\"zanReplay\": 1"), std::string::npos);
}

}  // namespace
}  // namespace zan::testing
