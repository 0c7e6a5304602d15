/*
 * Drives a lazy tree walk built from a root value and a function that returns a node's children.
 * Recording each request for children shows how far the walk has got.
 */
#include "framework/utils/IEnumerableExtensions.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using Halvorn::Utils::IEnumerableExtensions;

namespace {

TEST(IEnumerableExtensionsTest, RecurseWalksDepthFirstInPreOrderAndLazily) {
    // C and D have no entry, so the lookup fails and the lambda returns an empty list, which makes
    // them leaves.
    const std::map<std::string, std::vector<std::string>> tree{{"A", {"B", "C"}}, {"B", {"D"}}};
    std::vector<std::string> asked;
    auto seq = IEnumerableExtensions::Recurse(std::string("A"), [&](const std::string& n) {
        asked.push_back(n);
        auto it = tree.find(n);
        return it == tree.end() ? std::vector<std::string>{} : it->second;
    });
    auto it = seq.begin();
    EXPECT_EQ(*it, "A");
    EXPECT_TRUE(asked.empty()) << "children are asked for only when the walk moves on";
    // This step asks A for its children and stops at B, whose own children are not requested yet.
    ++it;
    EXPECT_EQ(*it, "B");
    EXPECT_EQ(asked, (std::vector<std::string>{"A"}));

    std::vector<std::string> order;
    // A new loop starts again at A, although the first iterator has already moved on.
    for (const std::string& n : seq) order.push_back(n);
    EXPECT_EQ(order, (std::vector<std::string>{"A", "B", "D", "C"}));
}

TEST(IEnumerableExtensionsTest, RecurseOfALeafIsTheLeafAlone) {
    std::vector<int> out;
    for (int n : IEnumerableExtensions::Recurse(5, [](int) { return std::vector<int>{}; })) out.push_back(n);
    EXPECT_EQ(out, std::vector<int>{5});
    static_assert(std::ranges::input_range<decltype(IEnumerableExtensions::Recurse(5, [](int) { return std::vector<int>{}; }))>);
}

}  // namespace
