/*
 * Exercises small helpers for values and lists: running an operation in passing, membership,
 * wrapped indexing and random picks. The picks are judged by counts, by membership and by
 * comparing two equally seeded generators.
 */
#include "framework/utils/LinqExtensions.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>


using Halvorn::Utils::LinqExtensions;
using Halvorn::Utils::Random;

namespace {

TEST(LinqExtensionsTest, AlsoRunsTheOperationAndReturnsTheTarget) {
    std::vector<int> v{1};
    auto& same = LinqExtensions::Also(v, [](std::vector<int>& x) { x.push_back(2); });
    EXPECT_EQ(&same, &v);
    EXPECT_EQ(v, (std::vector<int>{1, 2}));
    // Stored by value, because the temporary argument is gone after this statement.
    std::string moved = LinqExtensions::Also(std::string("a"), [](std::string& s) { s += "b"; });
    EXPECT_EQ(moved, "ab");
}

TEST(LinqExtensionsTest, InComparesWithEachCandidate) {
    EXPECT_TRUE(LinqExtensions::In(3, 1, 2, 3));
    EXPECT_FALSE(LinqExtensions::In(4, 1, 2, 3));
    EXPECT_FALSE(LinqExtensions::In(4)) << "no candidates";
    EXPECT_TRUE(LinqExtensions::In(std::string("b"), std::string("a"), std::string("b")));
    const int arr[] = {5, 6};
    // A span is taken as the list of candidates, not as one candidate.
    EXPECT_TRUE(LinqExtensions::In(6, std::span<const int>(arr)));
    EXPECT_FALSE(LinqExtensions::In(6, std::span<const int>())) << "none";
}

TEST(LinqExtensionsTest, WrappedIndexesWrapBothWays) {
    const std::vector<char> v{'a', 'b', 'c'};
    // The remainder of -4 by 3 is -1 in C++, so it needs 3 added to reach index 2, 'c'; -3 must
    // give 0, not 3.
    const std::pair<long, char> cases[] = {{0, 'a'}, {3, 'a'}, {4, 'b'}, {-1, 'c'}, {-3, 'a'}, {-4, 'c'}, {-7, 'c'}};
    for (auto [i, e] : cases) EXPECT_EQ(LinqExtensions::Wrapped(v, i), e) << i;
    EXPECT_THROW(LinqExtensions::Wrapped(std::vector<int>{}, 0), std::out_of_range);
}

TEST(LinqExtensionsTest, GetRandomElementDrawsEveryElementAndRefusesEmptyLists) {
    const std::vector<int> v{10, 20, 30};
    std::map<int, int> seen;
    Random r(7);
    for (int i = 0; i < 300; ++i) ++seen[LinqExtensions::GetRandomElement(v, &r)];
    EXPECT_EQ(seen.size(), 3u);
    // Equal odds give about 100 of the 300 draws to each value, so 60 leaves a wide margin.
    for (auto& [value, count] : seen) EXPECT_GT(count, 60) << value;
    // The shared generator is used when none is given.
    int x = LinqExtensions::GetRandomElement(v);
    EXPECT_TRUE(x == 10 || x == 20 || x == 30);
    // Same seed, same draws.
    Random a(3), b(3);
    // Two generators are needed, as a single one would yield two successive draws.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(LinqExtensions::GetRandomElement(v, &a), LinqExtensions::GetRandomElement(v, &b));
    EXPECT_THROW(LinqExtensions::GetRandomElement(std::vector<int>{}, &r), std::out_of_range);
}

}  // namespace
