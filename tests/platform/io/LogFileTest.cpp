/*
 * Checks the log file in the data folder: opening it, moving earlier logs to numbered names, and
 * reporting trouble through the other log sinks instead of throwing. The log target belongs to the
 * whole process, so the fixture resets it before the engine is torn down.
 */
#include "platform/io/LogFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/Log.h"
#include "platform/io/Storage.h"
#include "tests/support/TestEngine.h"

using engine::Storage;

namespace {

class LogFileTest : public zan::testing::EngineTest {
protected:
    void TearDown() override {
        engine::Log::OpenFile("");
        EngineTest::TearDown();
    }
};

TEST_F(LogFileTest, LinesGoToZanLogInTheDataFolder) {
    ASSERT_TRUE(engine::OpenLogFileInDataFolder());
    engine::Log::Warning("log file check");
    std::string text = Storage::ReadAllText(DataDir() + "/zan.log");
    EXPECT_NE(text.find("[warning] log file check\n"), std::string::npos) << text;
}

// Each run starts a fresh zan.log; the last few runs' logs are kept beside it.
TEST_F(LogFileTest, EachRunRotatesTheLogsAndKeepsTheLastFew) {
    // Three runs more than are kept, so the oldest must drop out. If five were kept, there would
    // be eight runs: zan.log holds run 8, ".1" run 7, ".5" run 3, and runs 1 and 2 are gone.
    const int runs = engine::LogFilesKept + 3;
    for (int run = 1; run <= runs; ++run) {
        // Opening is what rotates the logs, so each pass acts as one program start.
        ASSERT_TRUE(engine::OpenLogFileInDataFolder());
        engine::Log::Info("run " + std::to_string(run));
    }
    const std::string log = DataDir() + "/zan.log";
    EXPECT_EQ(Storage::ReadAllText(log), "[info] run " + std::to_string(runs) + "\n");
    for (int n = 1; n <= engine::LogFilesKept; ++n)
        EXPECT_EQ(Storage::ReadAllText(log + "." + std::to_string(n)), "[info] run " + std::to_string(runs - n) + "\n");
    EXPECT_FALSE(Storage::FileExists(log + "." + std::to_string(engine::LogFilesKept + 1)));
}

TEST_F(LogFileTest, LinesLostToAFullDiskAreReportedOnce) {
    ASSERT_TRUE(std::filesystem::exists("/dev/full"));
    // Has to exist before the file is opened, or a report made during opening would be missed.
    engine::LogCapture capture;
    ASSERT_TRUE(engine::Log::OpenFile("/dev/full"));  // every write fails with "no space left"
    engine::Log::Info("first line");
    engine::Log::Info("second line");
    // Both lines fail to reach the file, yet only one report may appear; otherwise a full disk
    // would double the output of the other sinks.
    EXPECT_EQ(capture.Count("Logging to '/dev/full' failed"), 1);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "lines are missing from it"));
    EXPECT_TRUE(capture.Contains("second line")) << "the other sinks still get every line";
}

TEST_F(LogFileTest, UnopenableLogFileIsReportedNotThrown) {
    Storage::CreateDirectory(DataDir() + "/zan.log");  // a folder in the way
    engine::LogCapture capture;
    EXPECT_FALSE(engine::OpenLogFileInDataFolder());
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "zan.log"));
}

}  // namespace
