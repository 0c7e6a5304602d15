/*
 * Checks linear sampling between two bounds, and loading the same record from a JSON document in a
 * temporary content folder.
 */
#include "framework/utils/Interval.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <utility>

#include "platform/content/Content.h"
#include "tests/support/TestEngine.h"

namespace {

TEST(IntervalTest, SampleClampsItsInputAndBakeStoresIt) {
    Interval i{2, 6, 0};
    // 0.25 gives 2 + (6 - 2) * 0.25 = 3; -1 and 3 are first clamped to 0 and 1.
    const std::pair<float, float> cases[] = {{0, 2}, {0.25f, 3}, {1, 6}, {-1, 2}, {3, 6}};
    for (auto [v, y] : cases) EXPECT_FLOAT_EQ(i.Sample(v), y) << v;
    i.Bake(0.5f);
    EXPECT_FLOAT_EQ(i.baked, 4);
}

TEST(IntervalTest, IsAnAuthoredRecord) {
    zan::testing::TempDir dir;
    engine::Content::SetRoot(dir.Path());
    std::ofstream(std::filesystem::path(dir.Path()) / "Range.json") << R"({"type": "Interval", "min": 1, "max": 3})";
    auto i = engine::Content::LoadAsset<Interval>("Range");
    // Reset before the assertion, which leaves the test early when it fails.
    engine::Content::SetRoot("");
    ASSERT_TRUE(i);
    EXPECT_FLOAT_EQ(i->Sample(0.5f), 2);
    EXPECT_FLOAT_EQ(i->baked, 0);
}

}  // namespace
