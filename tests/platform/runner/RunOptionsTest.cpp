/*
 * Checks how the command line becomes a RunOptions. Known options fill their fields, and what the
 * parser does not know stays in rest, in its order, for the game to take with TakeFlag. Missing
 * values, bad numbers and options that exclude each other throw RunOptionsError.
 */
#include "platform/runner/RunOptions.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(RunOptionsTest, KnownOptionsAreReadAndTheRestIsLeftInOrder) {
    // The 3 after --autoplay stays in rest as well, since the parser cannot tell that it is a
    // value.
    RunOptions o = RunOptions::Parse({"--autoplay", "3", "--headless", "--data-dir", "/tmp/d", "--script", "s.txt",
                                      "--screenshot", "out.png", "--seconds", "2.5", "--demo"});
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.scriptPath, "s.txt");
    EXPECT_EQ(o.screenshotPath, "out.png");
    ASSERT_TRUE(o.seconds);
    EXPECT_DOUBLE_EQ(*o.seconds, 2.5);
    EXPECT_EQ(o.rest, (std::vector<std::string>{"--autoplay", "3", "--demo"}));
    // Taking a flag removes it from rest, so the second call finds nothing.
    EXPECT_TRUE(o.TakeFlag("--demo"));
    EXPECT_FALSE(o.TakeFlag("--demo"));
    EXPECT_EQ(o.rest, (std::vector<std::string>{"--autoplay", "3"}));

    RunOptions d = RunOptions::Parse({});
    EXPECT_FALSE(d.headless);
    EXPECT_FALSE(d.seconds);
    EXPECT_EQ(d.seed, 1u);

    RunOptions r = RunOptions::Parse({"--seed", "4294967295", "--record", "r.zanreplay"});
    EXPECT_EQ(r.seed, 4294967295u);
    EXPECT_EQ(r.recordPath, "r.zanreplay");
    EXPECT_EQ(RunOptions::Parse({"--replay", "p.zanreplay"}).replayPath, "p.zanreplay");
}

TEST(RunOptionsTest, MissingOrBadValuesAreErrors) {
    // 4294967296 is one more than the largest seed accepted above. The last two rows are valid
    // options that cannot be combined with --replay.
    const std::vector<std::vector<std::string>> bad = {
        {"--script"}, {"--data-dir", ""}, {"--seconds", "soon"}, {"--seconds", "-1"},
        {"--seconds", "0"}, {"--seconds", "2s"}, {"--seconds", "inf"}, {"--screenshot"},
        {"--seed", "-3"}, {"--seed", "2.5"}, {"--seed", "4294967296"}, {"--record"}, {"--replay"},
        {"--replay", "a", "--record", "b"}, {"--replay", "a", "--script", "s.txt"},
    };
    for (const auto& args : bad) {
        // Names the arguments in a failure message, as the loop would not show which row failed.
        SCOPED_TRACE(args[0] + (args.size() > 1 ? " " + args[1] : ""));
        EXPECT_THROW(RunOptions::Parse(args), RunOptionsError);
    }
}

}  // namespace
}  // namespace engine
