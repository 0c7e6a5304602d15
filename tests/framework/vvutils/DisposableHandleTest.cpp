/*
 * Checks that an action runs again on each disposal, and that a handle without one does nothing.
 */
#include "framework/vvutils/DisposableHandle.h"

#include <gtest/gtest.h>

namespace {

TEST(DisposableHandleTest, DisposeRunsTheActionEveryTimeAndNothingWhenEmpty) {
    int calls = 0;
    DisposableHandle h([&] { ++calls; });
    h.Dispose();
    h.Dispose();
    EXPECT_EQ(calls, 2);
    DisposableHandle empty;
    empty.Dispose();
    EXPECT_EQ(calls, 2);
}

}  // namespace
