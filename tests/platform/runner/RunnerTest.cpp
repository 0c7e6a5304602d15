/*
 * Runs the runner from start-up to exit code, without a window. RunWith parses the arguments and
 * hands the runner a set-up function that builds one button named Go, which the scripts tap by
 * name. The tests judge a run by its exit code, the captured log and the flags the set-up function
 * leaves in the fixture. They cover scripts that finish, fail or cannot be read, the time bound,
 * screenshots, and errors thrown at start-up or inside a frame.
 */
#include "platform/runner/Runner.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIImage.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace zan::testing {
namespace {

// The runner makes its own engine, so these tests use no engine fixture.
class RunnerTest : public ::testing::Test {
protected:
    // The console switch is shared by the whole process, so the destructor turns it back on for
    // later tests. The captured log still gets its messages while it is off.
    RunnerTest() { Log::SetConsoleEnabled(false); }
    ~RunnerTest() override { Log::SetConsoleEnabled(true); }

    // Writes the text to one fixed file and returns its path; a second call in the same test
    // replaces the first script.
    std::string Script(const std::string& text) {
        std::string path = dir.Path() + "/script.txt";
        std::ofstream(path) << text;
        return path;
    }
    int RunWith(std::vector<std::string> args) {
        RunOptions o = RunOptions::Parse(args);
        return Runner(o).Run([this](RunContext& ctx) {
            // Stays false if the runner gives up before it calls this function, which is how a
            // test sees that start-up was not reached.
            setupRan = true;
            headless = ctx.headless;
            auto& canvas = SceneObject::Create("Canvas");
            canvas.AddComponent<Canvas>();
            auto& b = SceneObject::Create("Go", &canvas);
            b.AddComponent<RectTransform>().SetSizeDelta({200, 100});
            b.AddComponent<UIImage>();
            // A click leaves only a log message, so the tests count clicks by counting that text.
            b.AddComponent<Button>().Clicked().Add([] { Log::Info("Go clicked"); });
        });
    }
    TempDir dir;
    LogCapture log;
    bool setupRan = false, headless = false;
};

TEST_F(RunnerTest, HeadlessScriptRunsToItsEnd) {
    EXPECT_EQ(RunWith({"--headless", "--script", Script("tap Go\nwait 0.2\ntap Go\n")}), Runner::ExitOk);
    EXPECT_TRUE(headless);
    // The wait lies between the taps, so two clicks also show that the script went on after it.
    EXPECT_EQ(log.Count("Go clicked"), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Run ended with exit code 0"));
}

TEST_F(RunnerTest, AFailingLineGivesAnErrorAndExitCodeOne) {
    EXPECT_EQ(RunWith({"--headless", "--script", Script("tap Go\ntap Stop\ntap Go\n")}), Runner::ExitFailed);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Script failed: "));
    // The message starts with the script's path, then the line number, here 2, then the line
    // itself and the reason.
    EXPECT_TRUE(log.Contains(LogLevel::Error, ":2: tap Stop: no active button named 'Stop'"));
    // Only the first tap ran: the failing line ends the run, and the good line after it is not
    // reached.
    EXPECT_EQ(log.Count("Go clicked"), 1);
}

TEST_F(RunnerTest, ABadScriptFailsBeforeStartUp) {
    EXPECT_EQ(RunWith({"--headless", "--script", Script("tap Go\nfly away\n")}), Runner::ExitFailed);
    // The whole script is read before set-up, so not even its valid first line runs. A missing
    // button, by contrast, is found only when its line is reached.
    EXPECT_FALSE(setupRan);
    EXPECT_TRUE(log.Contains(LogLevel::Error, ":2: unknown command 'fly'"));
}

TEST_F(RunnerTest, SecondsBoundARun) {
    EXPECT_EQ(RunWith({"--headless", "--seconds", "0.5"}), Runner::ExitOk) << "no script: the bound just ends it";
    // Drops the first run's messages, so the checks below see only the second run.
    log.Clear();
    EXPECT_EQ(RunWith({"--headless", "--seconds", "0.5", "--script", Script("wait 10\ntap Go\n")}),
              Runner::ExitFailed);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "with the script still at line 1: wait 10"));
    EXPECT_EQ(log.Count("Go clicked"), 0);
}

TEST_F(RunnerTest, AHeadlessScreenshotIsAWarningNotAFile) {
    std::string png = dir.Path() + "/shot.png";
    // The missing picture does not change the exit code.
    EXPECT_EQ(RunWith({"--headless", "--script", Script("wait 0.1\n"), "--screenshot", png}), Runner::ExitOk);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "No screenshot in a headless run"));
    // The stream opens only if the file exists, so this shows that none was written.
    EXPECT_FALSE(std::ifstream(png).good());
}

TEST_F(RunnerTest, AScriptScreenshotInAHeadlessRunIsAWarningAndTheScriptGoesOn) {
    std::string png = dir.Path() + "/mid.png";
    EXPECT_EQ(RunWith({"--headless", "--script", Script("screenshot " + png + "\ntap Go\n")}), Runner::ExitOk);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "No screenshot in a headless run: " + png));
    // The tap stands after the screenshot line, so one click proves that the script went on.
    EXPECT_EQ(log.Count("Go clicked"), 1);
    EXPECT_FALSE(std::ifstream(png).good());
}

TEST_F(RunnerTest, StartUpErrorsEndTheRun) {
    RunOptions o = RunOptions::Parse({"--headless", "--seconds", "1"});
    // Thrown from the set-up function, before any frame runs. The runner catches it and turns it
    // into an exit code and a log message.
    int code = Runner(o).Run([](RunContext&) { throw std::runtime_error("no content"); });
    EXPECT_EQ(code, Runner::ExitFailed);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Start-up failed: no content"));
}

// An error that escapes a frame (here from an input source, which no
// component guard covers) ends the run with exit code 1 and the message.
TEST_F(RunnerTest, AnErrorEscapingAFrameEndsTheRunCleanly) {
    struct FailingSource : InputSource {
        // Counts polls; the third one throws, which places the error inside a frame rather than in
        // set-up.
        int polls = 0;
        void Poll(Input&) override {
            if (++polls == 3) throw std::runtime_error("tables/T.json: /_levelDetails/0/MaxHP: bad");
        }
    };
    // Held by the test as well as by the input, so polls can still be read after the run is over.
    auto source = std::make_shared<FailingSource>();
    RunOptions o = RunOptions::Parse({"--headless", "--seconds", "1"});
    int code = Runner(o).Run([&](RunContext& ctx) { ctx.engine.GetInput().AddSource(source); });
    EXPECT_EQ(code, Runner::ExitFailed);
    // A fourth poll would mean that the loop went on after the error.
    EXPECT_EQ(source->polls, 3) << "no frame runs after the error";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "The game stopped on an error: tables/T.json: /_levelDetails/0/MaxHP: bad"));
    // The closing message is logged after an error too, with the same code that Run returned.
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Run ended with exit code 1"));
}

}  // namespace
}  // namespace zan::testing
