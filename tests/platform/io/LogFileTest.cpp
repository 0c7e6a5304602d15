#include "platform/io/LogFile.h"

#include <gtest/gtest.h>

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

    // Reopening appends rather than starting over.
    ASSERT_TRUE(engine::OpenLogFileInDataFolder());
    engine::Log::Info("second run");
    text = Storage::ReadAllText(DataDir() + "/zan.log");
    EXPECT_NE(text.find("log file check"), std::string::npos);
    EXPECT_NE(text.find("[info] second run"), std::string::npos);
}

TEST_F(LogFileTest, UnopenableLogFileIsReportedNotThrown) {
    Storage::CreateDirectory(DataDir() + "/zan.log");  // a folder in the way
    engine::LogCapture capture;
    EXPECT_FALSE(engine::OpenLogFileInDataFolder());
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "zan.log"));
}

}  // namespace
