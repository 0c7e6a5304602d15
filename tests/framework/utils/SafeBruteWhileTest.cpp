/*
 * Repeats a predicate until it succeeds or the attempts run out, and checks when the failure
 * callback runs.
 */
#include "framework/utils/SafeBruteWhile.h"

#include <gtest/gtest.h>

namespace {

TEST(SafeBruteWhileTest, StopsAtTheFirstSuccessOrReportsFailure) {
    struct Case {
        int attempts;
        int calls;
        bool failed;
    };
    // Success comes on the third call: 5 attempts stop at 3, 2 run out first, and 0 or -1 make no
    // call yet still report failure.
    for (Case c : {Case{5, 3, false}, Case{2, 2, true}, Case{0, 0, true}, Case{-1, 0, true}}) {
        int calls = 0;
        bool failed = false;
        SafeBruteWhile::Do([&] { return ++calls == 3; }, c.attempts, [&] { failed = true; });
        EXPECT_EQ(calls, c.calls) << c.attempts;
        EXPECT_EQ(failed, c.failed) << c.attempts;
    }
    int calls = 0;
    SafeBruteWhile::Do([&] { return ++calls > 10; }, 2);  // no onFail: nothing more
    EXPECT_EQ(calls, 2);
}

}  // namespace
