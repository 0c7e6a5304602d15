/*
 * Checks that only the second component changes, to a given value or to a function's result: 2
 * becomes 9 or 2 * 10 = 20.
 */
#include "framework/utils/VectorExtensions.h"

#include <gtest/gtest.h>

namespace {

TEST(VectorExtensionsTest, YReplacesOrMapsTheSecondComponent) {
    using Halvorn::Utils::VectorExtensions;
    EXPECT_EQ(VectorExtensions::Y({1, 2, 3}, 9.f), (engine::Vec3{1, 9, 3}));
    EXPECT_EQ(VectorExtensions::Y({1, 2, 3}, [](float y) { return y * 10; }), (engine::Vec3{1, 20, 3}));
}

}  // namespace
