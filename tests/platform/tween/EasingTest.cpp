/*
 * Checks the easing curves as plain functions from progress to value, with no engine running. Some
 * tests go through the whole enum for rules that hold for each curve, such as the exact end points
 * and names that parse back. Others compare single points worked out by hand, or scan a curve for
 * its highest and lowest value to see how far it swings outside 0..1.
 */
#include "platform/tween/Easing.h"

#include "platform/core/Math.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using engine::Ease;
using engine::Easing;

namespace {

std::vector<Ease> AllEases() {
    std::vector<Ease> all;
    // Relies on the enumerators running without gaps from 0 to InOutBounce. One added after
    // InOutBounce would be left out of every test that uses this list.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) all.push_back(static_cast<Ease>(i));
    return all;
}

// Scans 1001 evenly spaced points, both ends included, so the result is the highest sample and can
// lie slightly under the true peak. The starting -10 is far below what the tested curves reach.
float Max(Ease e, float overshoot = Easing::DefaultOvershoot) {
    float m = -10;
    for (int i = 0; i <= 1000; ++i) m = std::max(m, Easing::Evaluate(e, i / 1000.0f, overshoot));
    return m;
}

// Counterpart of Max for the lowest sample, starting from a value far above the curves.
float Min(Ease e, float overshoot = Easing::DefaultOvershoot) {
    float m = 10;
    for (int i = 0; i <= 1000; ++i) m = std::min(m, Easing::Evaluate(e, i / 1000.0f, overshoot));
    return m;
}

}  // namespace

TEST(EasingTest, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
    for (Ease e : AllEases()) {
        SCOPED_TRACE(Easing::Name(e));
        // Compared exactly on purpose: a tween that has ended must sit on its target value, not a
        // rounding error away from it.
        EXPECT_EQ(Easing::Evaluate(e, 0), 0.0f);
        EXPECT_EQ(Easing::Evaluate(e, 1), 1.0f);
        EXPECT_EQ(Easing::Evaluate(e, -0.5f), 0.0f) << "progress is clamped";
        EXPECT_EQ(Easing::Evaluate(e, 1.5f), 1.0f);
        // NaN fails every ordered comparison, so an ordinary clamp may let it through; here it has
        // to count as 0.
        EXPECT_EQ(Easing::Evaluate(e, std::nanf("")), 0.0f);
    }
}

TEST(EasingTest, KnownValuesOfTheStandardCurves) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    const float s = Easing::DefaultOvershoot;
    // The expected values follow from the curve formulas. InOutQuad at 0.75 is 1 - 2 x 0.25 x 0.25
    // = 0.875, and InExpo at 0.5 is 2 to the power -5 = 0.03125. OutBounce first touches 1 at
    // 1/2.75; at 0.5 it is in its second arc, 7.5625 x (0.5 - 1.5/2.75) squared + 0.75 = 0.765625.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InSine, 0.5f, 1 - std::cos(engine::Pi / 4)},
        {Ease::OutSine, 0.5f, std::sin(engine::Pi / 4)},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 1 - 0.03125f},
        {Ease::InCirc, 0.5f, 1 - std::sqrt(0.75f)},
        {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::InBack, 0.5f, 0.125f * ((s + 1) - 2 * s)},
        {Ease::OutBounce, 1 / 2.75f, 1.0f},
        {Ease::OutBounce, 0.5f, 0.765625f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Easing::Name(c.ease)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-4);
    }
}

TEST(EasingTest, InAndOutMirrorEachOtherAndInOutPassesTheMiddle) {
    // The column order matters, because the loop reads each row as In, Out, InOut.
    const Ease families[][3] = {
        {Ease::InSine, Ease::OutSine, Ease::InOutSine},       {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
        {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},    {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
        {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},    {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
        {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},       {Ease::InBack, Ease::OutBack, Ease::InOutBack},
        {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce}, {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic},
    };
    for (auto& f : families) {
        SCOPED_TRACE(Easing::Name(f[0]));
        // An In curve is its Out curve turned by half a turn: InQuad at 0.25 is 0.0625, and 1 -
        // OutQuad(0.75) = 1 - 0.9375 gives the same.
        for (float t : {0.1f, 0.25f, 0.4f, 0.7f, 0.9f})
            EXPECT_NEAR(Easing::Evaluate(f[0], t), 1 - Easing::Evaluate(f[1], 1 - t), 2e-3) << "t=" << t;
        EXPECT_NEAR(Easing::Evaluate(f[2], 0.5f), 0.5f, 1e-3);
        // Out curves are ahead of the line early on, In curves behind it.
        EXPECT_GT(Easing::Evaluate(f[1], 0.2f), 0.2f);
        EXPECT_LT(Easing::Evaluate(f[0], 0.2f), 0.2f);
    }
}

TEST(EasingTest, OvershootSetsHowFarBackCurvesSwing) {
    // The classic value swings about 10% past the end.
    EXPECT_NEAR(Max(Ease::OutBack), 1.1f, 0.005f);
    // The mirrored case: InBack dips as far below the start as OutBack rises past the end.
    EXPECT_NEAR(Min(Ease::InBack), -0.1f, 0.005f);
    EXPECT_GT(Max(Ease::OutBack, 3.0f), Max(Ease::OutBack) + 0.1f);
    EXPECT_LE(Max(Ease::OutBack, 0.0f), 1.0f) << "no overshoot with 0";
    // InOutBack swings out at both ends, so it is checked against a bound above and one below.
    EXPECT_GT(Max(Ease::InOutBack), 1.05f);
    EXPECT_LT(Min(Ease::InOutBack), -0.05f);
    // Elastic rings past the end; Bounce never goes beyond it.
    EXPECT_GT(Max(Ease::OutElastic), 1.1f);
    // The small margin allows for float rounding only.
    EXPECT_LE(Max(Ease::OutBounce), 1.0f + 1e-6f);
    EXPECT_GE(Min(Ease::InBounce), -1e-6f);
}

TEST(EasingTest, ParsesStandardNamesIgnoringCase) {
    // Round trip through Name, so each curve's printed name is also one that Parse accepts.
    for (Ease e : AllEases()) EXPECT_EQ(Easing::Parse(Easing::Name(e)), e) << Easing::Name(e);
    EXPECT_EQ(Easing::Parse("outback"), Ease::OutBack);
    EXPECT_EQ(Easing::Parse("INOUTSINE"), Ease::InOutSine);
    EXPECT_EQ(Easing::Parse("OutWobble"), std::nullopt);
    EXPECT_EQ(Easing::Parse(""), std::nullopt);
    // The whole text has to match: a trailing space is not trimmed, and the answer is empty rather
    // than a default curve.
    EXPECT_EQ(Easing::Parse("OutBack "), std::nullopt);
    EXPECT_EQ(Easing::Default, Ease::OutQuad);
}
