// End to end: a launch goes through the loader scene and its splash clip
// into the game scene, and the remote A/B parameter (or its stored local
// default) picks the UI skin and fonts.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/app/AppRun.h"
#include "tests/support/TestEngine.h"

namespace zan::testing {
namespace {

using app::ReadFile;
using app::RunProgram;
using app::RunResult;
using app::WriteFile;

// Drives the built game through its command line and judges it by its exit code, the text it logs
// and, in the windowed test, a screenshot. GoogleTest builds a new fixture for each test, so each
// test has its own temporary folder and starts without another test's saves. Within one test, all
// runs share the folder that Data() names.
class LoaderRunTest : public ::testing::Test {
protected:
    std::string Data() const { return dir.Path() + "/data"; }
    // The extra options go after the fixed ones. The name only labels the output file, so runs
    // within one test need different names to keep their outputs apart.
    RunResult Headless(std::vector<std::string> extra, const std::string& name) {
        std::vector<std::string> args{ZAN_EXECUTABLE, "--headless", "--data-dir", Data()};
        args.insert(args.end(), extra.begin(), extra.end());
        return RunProgram(args, dir.Path() + "/" + name + ".out");
    }
    // Where each fragment first appears; npos when missing.
    static std::vector<std::size_t> Positions(const std::string& text, const std::vector<std::string>& fragments) {
        // The result runs parallel to the fragments, and each search starts at the beginning of
        // the text, so the positions show the real order instead of assuming it.
        std::vector<std::size_t> at;
        for (const auto& f : fragments) at.push_back(text.find(f));
        return at;
    }
    TempDir dir;
};

TEST_F(LoaderRunTest, AFreshStartShowsTheSplashUntilItsEndThenTheGameScene) {
    RunResult r = Headless({"--seconds", "3"}, "fresh");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("[error]"), std::string::npos) << r.output;
    const std::vector<std::string> order{"Zan 0.1.0, build 18",
                                         "Loader: started",
                                         "Loader: loading Game in the background",
                                         "Loader: the splash video ended",
                                         "Loader: Game is active",
                                         "[info] Intro"};
    const auto at = Positions(r.output, order);
    for (std::size_t i = 0; i < order.size(); ++i) {
        // This has to come before the comparison: npos is the largest size_t, so a missing line
        // would otherwise count as coming last. Checking each neighbouring pair is enough to prove
        // the whole order.
        ASSERT_NE(at[i], std::string::npos) << "missing: " << order[i] << "\n" << r.output;
        if (i) {
            EXPECT_LT(at[i - 1], at[i]) << order[i - 1] << " before " << order[i];
        }
    }
    EXPECT_EQ(r.output.find("splash time is up"), std::string::npos) << "the clip ends well before the limit";
}

TEST_F(LoaderRunTest, TheSkipOptionGoesStraightToTheGameScene) {
    RunResult r = Headless({"--skip-splash", "--seconds", "0.5"}, "skip");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("Loader: splash skipped by option"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("Loader: Game is active"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("the splash video ended"), std::string::npos);
}

TEST_F(LoaderRunTest, TheRemoteValueOrTheStoredDefaultChoosesTheSkinAndFont) {
    struct Case {
        const char* name;
        const char* remote;  // settings/remote.json, or null for none
        const char* stored;  // save3/new_ui, or null for none
        // The tail expected in both the skin and the font log line.
        const char* chosen;
    } cases[] = {
        {"defaults", nullptr, nullptr, "new_ui, value 1"},
        {"stored", nullptr, "0", "new_ui, value 0"},
        {"remote", R"({"new_ui": 0})", "1", "new_ui, value 0"},
        {"broken", R"({"new_ui": )", "0", "new_ui, value 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one data folder, so files left by one run could otherwise decide the
        // next.
        std::filesystem::remove_all(Data());
        std::filesystem::create_directories(Data() + "/settings");
        std::filesystem::create_directories(Data() + "/save3");
        if (c.remote) WriteFile(Data() + "/settings", "remote.json", c.remote);
        if (c.stored) WriteFile(Data() + "/save3", "new_ui", c.stored);
        RunResult r = Headless({"--skip-splash", "--seconds", "0.5"}, c.name);
        ASSERT_EQ(r.exitCode, 0) << r.output;
        EXPECT_NE(r.output.find(std::string("UI skin AB keyword matched: ") + c.chosen), std::string::npos) << r.output;
        EXPECT_NE(r.output.find(std::string("Font AB keyword matched: ") + c.chosen), std::string::npos) << r.output;
    }
}

TEST_F(LoaderRunTest, AWindowedSplashShowsTheTitleCard) {
    if (!app::HasProgram("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed (scripts/setup.sh installs it)";
    const std::string png = dir.Path() + "/splash.png";
    // Leak detection is off because a leak report would change the exit code checked below.
    RunResult r = RunProgram({"xvfb-run", "-a", ZAN_EXECUTABLE, "--data-dir", Data(), "--seconds", "0.9",
                              "--screenshot", png},
                             dir.Path() + "/window.out", {{"ASAN_OPTIONS", "detect_leaks=0:handle_segv=0"}});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    app::Rgba img;
    ASSERT_TRUE(app::ReadPng(png, img)) << r.output;
    // The title "ZAN" is white in the upper middle; the corners are the dark backdrop.
    int white = 0;
    // The band scales with the picture: at a height of 720 it covers rows 201 to 301, across the
    // middle half of the width.
    for (int y = img.height * 28 / 100; y < img.height * 42 / 100; ++y)
        for (int x = img.width / 4; x < img.width * 3 / 4; ++x) {
            const unsigned char* p = img.At(x, y);
            // All three channels must be bright, so a pure yellow pixel (255, 255, 0) does not
            // count.
            if (p[0] > 200 && p[1] > 200 && p[2] > 200) ++white;
        }
    EXPECT_GT(white, 2000) << "no title in " << png;
    const unsigned char* corner = img.At(5, 5);
    // The bytes are added as int and cannot wrap; a sum below 120 means an average below 40 per
    // channel.
    EXPECT_LT(corner[0] + corner[1] + corner[2], 120) << "the corner is not the backdrop";
}

}  // namespace
}  // namespace zan::testing
