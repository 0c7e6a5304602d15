#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Log;
using engine::LogCapture;

// One huge number in a file must not be copied whole into every log line
// that quotes it.
TEST(LogTest, ALongLineIsCutAndSaysHowMuchWasLeftOut) {
    Log::SetConsoleEnabled(false);
    LogCapture log;
    Log::Warning("value " + std::string(100000, '7'));
    Log::Info("short");
    Log::SetConsoleEnabled(true);
    ASSERT_EQ(log.Lines().size(), 2u);
    const std::string& cut = log.Lines()[0].text;
    EXPECT_LE(cut.size(), Log::MaxLineBytes + 40);
    EXPECT_EQ(cut.rfind("value 777", 0), 0u);
    EXPECT_NE(cut.find("... (" + std::to_string(100006 - Log::MaxLineBytes) + " more bytes)"), std::string::npos) << cut.substr(cut.size() - 60);
    EXPECT_EQ(log.Lines()[1].text, "short");
}

TEST(LogTest, ShortQuoteCutsAtACharacterBoundary) {
    EXPECT_EQ(engine::ShortQuote("abc", 3), "abc");
    EXPECT_EQ(engine::ShortQuote("abcdef", 3), "abc... (3 more bytes)");
    // "é" is two bytes: a cut inside it goes back to its start.
    EXPECT_EQ(engine::ShortQuote("a\xc3\xa9z", 2), "a... (3 more bytes)");
}

}  // namespace
