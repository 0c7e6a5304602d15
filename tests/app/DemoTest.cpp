// End to end: the built executable runs the demo scene (--demo) from a script,
// headless (asserting on its log) and in a window under a virtual display
// (checking the screenshot it writes).
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/AppRun.h"
#include "tests/support/TestEngine.h"

namespace zan::testing {
namespace {

using namespace zan::testing::app;

// Runs the built program on short scripts or bad arguments and judges it from outside, by exit
// code, captured output and, for the windowed run, the pixels of its screenshot. The headless and
// windowed cases share this script, in which the tap and the Space key are each expected to click
// the button once. Each test puts its files in its own TempDir, so none relies on another having
// run.
const char* kDemoScript =
    "# the demo's button: a tap, then the shortcut key\n"
    "wait-for DemoButton 2\n"
    "tap DemoButton\n"
    "wait 1\n"
    "key Space\n"
    "wait 0.5\n";

TEST(DemoTest, HeadlessScriptDrivesTheDemoAndLogsEveryLineWithItsLevel) {
    TempDir dir;
    std::string script = WriteFile(dir.Path(), "demo.txt", kDemoScript);
    RunResult r = RunProgram({ZAN_EXECUTABLE, "--demo", "--headless", "--data-dir", dir.Path() + "/data", "--script",
                              script},
                      dir.Path() + "/out.txt");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    // Script lines count from 1 and the leading # line counts too, so the tap is logged as Script
    // 3. Click 1 comes from that tap, click 2 from the Space key. Each search starts at the top of
    // the output, so the order of these lines is not checked.
    for (const char* line : {"[info] Demo scene loaded\n", "[info] Script 3: tap DemoButton\n",
                             "[info] Demo: button clicked 1\n", "[info] Demo: camera view close\n",
                             "[info] Demo: button clicked 2\n", "[info] Run ended with exit code 0\n"})
        EXPECT_NE(r.output.find(line), std::string::npos) << "missing " << line << " in\n" << r.output;
    EXPECT_EQ(r.output.find("[error]"), std::string::npos) << r.output;
}

TEST(DemoTest, AFailingLineEndsTheRunWithAnErrorLineAndExitCode) {
    TempDir dir;
    std::string script = WriteFile(dir.Path(), "bad.txt", "wait 0.1\ntap NoSuchButton\nwait 5\n");
    RunResult r = RunProgram({ZAN_EXECUTABLE, "--demo", "--headless", "--script", script}, dir.Path() + "/out.txt");
    EXPECT_EQ(r.exitCode, 1) << r.output;
    EXPECT_NE(r.output.find("[error] Script failed: " + script + ":2: tap NoSuchButton: no active button named "
                            "'NoSuchButton'"),
              std::string::npos)
        << r.output;
    EXPECT_EQ(r.output.find("Script 3:"), std::string::npos) << "no line runs after a failure";
}

TEST(DemoTest, BadCommandLineIsAUsageError) {
    TempDir dir;
    RunResult r = RunProgram({ZAN_EXECUTABLE, "--headless", "--seconds", "soon"}, dir.Path() + "/out.txt");
    EXPECT_EQ(r.exitCode, 2) << r.output;
    EXPECT_NE(r.output.find("[error] Bad command line: --seconds needs a positive number"), std::string::npos)
        << r.output;
}


TEST(DemoTest, WindowedRunWritesAScreenshotOfTheDemo) {
    if (!HasProgram("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed (scripts/setup.sh installs it)";
    TempDir dir;
    std::string script = WriteFile(dir.Path(), "demo.txt", kDemoScript);
    std::string png = dir.Path() + "/demo.png";
    // The system's GL and D-Bus libraries leave allocations behind at exit;
    // leak checking stays on for the headless runs above.
    RunResult r = RunProgram({"xvfb-run", "-a", ZAN_EXECUTABLE, "--demo", "--script", script, "--screenshot", png},
                      dir.Path() + "/out.txt", {{"ASAN_OPTIONS", "detect_leaks=0:handle_segv=0"}});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("[info] Screenshot written to " + png), std::string::npos) << r.output;

    Rgba img;
    ASSERT_TRUE(ReadPng(png, img)) << "not a readable PNG: " << png;
    EXPECT_EQ(img.width, 540);
    EXPECT_EQ(img.height, 960);
    // Ignores alpha and lets each colour channel differ by up to 8: for a red of 0xe8 (232), 224
    // to 240 pass.
    auto near = [](const unsigned char* p, int red, int green, int blue) {
        return std::abs(p[0] - red) <= 8 && std::abs(p[1] - green) <= 8 && std::abs(p[2] - blue) <= 8;
    };
    long button = 0, white = 0, black = 0;
    std::map<int, int> colours;
    // Four bytes make a pixel. Testing i + 3 stops before a partial last pixel and skips the loop
    // when there are no pixels.
    for (std::size_t i = 0; i + 3 < img.px.size(); i += 4) {
        const unsigned char* p = &img.px[i];
        if (near(p, 0xe8, 0xa3, 0x3d)) ++button;
        if (p[0] > 240 && p[1] > 240 && p[2] > 240) ++white;
        if (p[0] < 4 && p[1] < 4 && p[2] < 4) ++black;
        // Keeps the top four bits of each channel, so close shades share one key: #e8a33d becomes
        // 0xea3. Only the number of keys is checked later.
        ++colours[(p[0] >> 4) << 8 | (p[1] >> 4) << 4 | (p[2] >> 4)];
    }
    // At 540x960 this is 518400, so the run passes with fewer than 51840 near-black pixels.
    long total = static_cast<long>(img.width) * img.height;
    EXPECT_LT(black, total / 10) << "mostly blank";
    EXPECT_GT(colours.size(), 20u) << "too few colours for shapes, gradients and text";
    EXPECT_GT(button, 15000) << "the button's colour (#e8a33d) is missing";
    EXPECT_GT(white, 800) << "the title text is missing";
}

}  // namespace
}  // namespace zan::testing
