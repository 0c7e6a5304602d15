/*
 * Checks membership among one to four candidates, with the match in last place so that each
 * candidate counts, and a miss for the shortest and longest forms.
 */
#include "framework/utils/LinqExtensionsOptimized.h"

#include <gtest/gtest.h>

namespace {

TEST(LinqExtensionsOptimizedTest, InOptTestsOneToFourItems) {
    EXPECT_TRUE(LinqExtensionsOptimized::InOpt(1, 1));
    EXPECT_FALSE(LinqExtensionsOptimized::InOpt(1, 2));
    EXPECT_TRUE(LinqExtensionsOptimized::InOpt(2, 1, 2));
    EXPECT_TRUE(LinqExtensionsOptimized::InOpt(3, 1, 2, 3));
    EXPECT_TRUE(LinqExtensionsOptimized::InOpt(4, 1, 2, 3, 4));
    EXPECT_FALSE(LinqExtensionsOptimized::InOpt(5, 1, 2, 3, 4));
}

}  // namespace
