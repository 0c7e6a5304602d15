/*
 * Sends enum values through filters on one subject and records what each subscriber receives. The
 * filters accept the subject itself or the observable taken from it.
 */
#include "framework/utils/ObservableExtensions.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/reactive/Subject.h"
#include "tests/support/TestEngine.h"

namespace {

enum class Phase { A, B, C, D };

TEST(ObservableExtensionsTest, WhereIsAndWhereInPassOnlyMatchingValues) {
    engine::Subject<Phase> s;
    std::vector<Phase> is, in2, in3;
    auto a = ObservableExtensions::WhereIs(s, Phase::B).Subscribe([&](Phase p) { is.push_back(p); });
    auto b = ObservableExtensions::WhereIn(s.AsObservable(), Phase::A, Phase::C).Subscribe([&](Phase p) { in2.push_back(p); });
    auto c = ObservableExtensions::WhereIn(s, Phase::A, Phase::B, Phase::D).Subscribe([&](Phase p) { in3.push_back(p); });
    // B is sent twice to show that repeats are not dropped: the first filter passes B, B and the
    // third A, B, D, B, in the order sent.
    for (Phase p : {Phase::A, Phase::B, Phase::C, Phase::D, Phase::B}) s.OnNext(p);
    EXPECT_EQ(is, (std::vector<Phase>{Phase::B, Phase::B}));
    EXPECT_EQ(in2, (std::vector<Phase>{Phase::A, Phase::C}));
    EXPECT_EQ(in3, (std::vector<Phase>{Phase::A, Phase::B, Phase::D, Phase::B}));
}

}  // namespace
