/*
 * Logs values through a call that hands its argument back, and reads the result from a log
 * capture. In a format, placeholder 0 is the item and higher numbers are the getters' results.
 * Formatting failures become error lines and do not reach the caller.
 */
#include "framework/utils/LogUtils.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

#include "platform/core/Log.h"
#include "tests/support/TestEngine.h"

using engine::LogLevel;

namespace {

enum class Mood { Calm, Angry };
// A scoped enum has no stream output of its own, so the logged "Angry" comes from here.
std::string ToString(Mood m) { return m == Mood::Calm ? "Calm" : "Angry"; }

struct Box {
    int size = 3;
};
std::ostream& operator<<(std::ostream& os, const Box& b) { return os << "[" << b.size << "]"; }

class LogUtilsTest : public zan::testing::EngineTest {
protected:
    engine::LogCapture capture;
};

TEST_F(LogUtilsTest, WritesTheItemWithTheDefaultFormatAndReturnsIt) {
    int x = 5;
    int& back = LogUtils::LogUtils::Log(x);
    EXPECT_EQ(&back, &x);
    EXPECT_EQ(LogUtils::LogUtils::Log(Mood::Angry), Mood::Angry);
    EXPECT_EQ(LogUtils::LogUtils::Log(std::string("text")), "text");
    EXPECT_EQ(capture.Texts(LogLevel::Info), (std::vector<std::string>{"5", "Angry", "text"}));
}

TEST_F(LogUtilsTest, FormatTakesTheItemThenEachGetter) {
    Box b;
    // {0} is the box, printed as [3] by its stream operator, {1} the size and {2} "cards". A
    // placeholder may repeat, and doubled braces print as one.
    LogUtils::LogUtils::Log(b, "box {0}: {1} of {2} {{ok}} {1}", [](const Box& x) { return x.size; },
                            [](const Box&) { return std::string("cards"); });
    EXPECT_EQ(capture.Texts(LogLevel::Info), (std::vector<std::string>{"box [3]: 3 of cards {ok} 3"}));
}

TEST_F(LogUtilsTest, ObjectsAreTheLineContext) {
    auto& o = engine::SceneObject::Create("Crate");
    LogUtils::LogUtils::Log(o, "{0} has {1} children", [](const engine::SceneObject& s) { return s.ChildCount(); });
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].text, "Crate has 0 children");
    // The item also becomes the context of the line, recorded as its scene path.
    EXPECT_EQ(capture.Lines()[0].context, o.Path());
}

TEST_F(LogUtilsTest, FormattingErrorsAreLoggedAndTheItemStillReturned) {
    // In turn: an index with no getter behind it, a name instead of a number, an unclosed brace
    // and a stray closing brace.
    for (const char* format : {"{1}", "{x}", "{0", "a } b"}) {
        // Cleared per format, so that the count of one error belongs to this format alone.
        capture.Clear();
        EXPECT_EQ(LogUtils::LogUtils::Log(7, format), 7);
        EXPECT_TRUE(capture.Texts(LogLevel::Info).empty()) << format;
        EXPECT_EQ(capture.Texts(LogLevel::Error).size(), 1u) << format;
    }
    capture.Clear();
    LogUtils::LogUtils::Log(1, "{0}{1}", [](int) -> int { throw std::runtime_error("getter broke"); });
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "getter broke"));
}

}  // namespace
