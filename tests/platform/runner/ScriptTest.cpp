/*
 * Checks how script text becomes a list of commands, without running any of them. Parse skips
 * blank lines and comments, trims the rest and gives each command its operation, arguments and
 * line number. A mistake in the text, or a file that cannot be loaded, comes out as a ScriptError.
 */
#include "platform/runner/Script.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The text has 13 lines, of which the comment and the blank one yield no command, leaving 11.
TEST(ScriptTest, EveryCommandParses) {
    Script s = Script::Parse(
        "# start\n\nwait 1.5\n  tap Play  \ntap-if Skip\nwait-for Next 3\npress Defend\nrelease Defend\nkey Space\nquit\n"
        "option UnlockAll\noption Speed -3\nscreenshot shots/a.png\n",
        "run.txt");
    const auto& l = s.Lines();
    // Stops the test on a wrong count, since the checks below index up to 10.
    ASSERT_EQ(l.size(), 11u);
    EXPECT_EQ(l[0].op, ScriptOp::Wait);
    EXPECT_DOUBLE_EQ(l[0].seconds, 1.5);
    EXPECT_EQ(l[0].number, 3);
    EXPECT_EQ(l[1].op, ScriptOp::Tap);
    EXPECT_EQ(l[1].name, "Play");
    // The spaces around the line are gone from the kept source, which is what error messages
    // quote.
    EXPECT_EQ(l[1].source, "tap Play");
    EXPECT_EQ(l[2].op, ScriptOp::TapIf);
    EXPECT_EQ(l[3].op, ScriptOp::WaitFor);
    EXPECT_EQ(l[3].name, "Next");
    EXPECT_DOUBLE_EQ(l[3].seconds, 3);
    EXPECT_EQ(l[4].op, ScriptOp::Press);
    EXPECT_EQ(l[5].op, ScriptOp::Release);
    EXPECT_EQ(l[6].op, ScriptOp::KeyTap);
    EXPECT_EQ(l[6].key, Key::Space);
    EXPECT_EQ(l[7].op, ScriptOp::Quit);
    EXPECT_EQ(l[8].op, ScriptOp::Option);
    EXPECT_EQ(l[8].name, "UnlockAll");
    // An option without a value reads as 0.
    EXPECT_EQ(l[8].value, 0);
    EXPECT_EQ(l[9].value, -3);
    EXPECT_EQ(l[10].op, ScriptOp::Screenshot);
    EXPECT_EQ(l[10].name, "shots/a.png");
}

TEST(ScriptTest, MistakesNameTheFileAndLine) {
    struct Case {
        const char* text;
        // Looked for anywhere in the error, so some entries give only its beginning.
        const char* message;
    } cases[] = {
        {"wait\n", "run.txt:1: usage: wait SECONDS: wait"},
        {"wait 1\nwait soon\n", "run.txt:2: expected a number of seconds: wait soon"},
        {"wait -1\n", "run.txt:1: expected a number of seconds"},
        {"tap\n", "run.txt:1: usage: tap NAME"},
        {"tap A B\n", "run.txt:1: usage: tap NAME"},
        {"wait-for A\n", "run.txt:1: usage: wait-for NAME SECONDS"},
        {"key Hyper\n", "run.txt:1: unknown key 'Hyper'"},
        {"quit now\n", "run.txt:1: usage: quit"},
        {"screenshot\n", "run.txt:1: usage: screenshot FILE"},
        {"option\n", "run.txt:1: usage: option NAME [VALUE]"},
        {"option Speed fast\n", "run.txt:1: expected a whole number: option Speed fast"},
        {"option Speed 99999999999\n", "run.txt:1: expected a whole number"},
        {"\n\nclick Play\n", "run.txt:3: unknown command 'click'"},
    };
    // The value 99999999999 does not fit 32 bits and must be refused, not wrapped or cut.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            Script::Parse(c.text, "run.txt");
            // Reached only when Parse accepts the bad text.
            ADD_FAILURE() << "no error";
        } catch (const ScriptError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(ScriptTest, AMissingFileIsAnError) {
    EXPECT_THROW(Script::Load("/nonexistent/zan/script.txt"), ScriptError);
}

}  // namespace
}  // namespace engine
