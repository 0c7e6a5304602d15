/*
 * Checks the camera impulse first as a plain value, with times passed in by hand and no engine,
 * then as a sum of two running on a CameraDirector, whose own clock supplies the time.
 */
#include "platform/cameras/CameraImpulse.h"

#include <gtest/gtest.h>

#include "platform/cameras/CameraDirector.h"
#include "platform/core/SceneObject.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

TEST(CameraImpulseTest, EnvelopeFadesToNothingOverTheDuration) {
    CameraImpulse i;
    i.start = 2;
    i.duration = 0.4f;
    // Starts above the envelope's peak of 1, so the first comparison passes and later ones check
    // that it never rises.
    float last = 2;
    for (double t = 2; t < 2.4; t += 0.01) {
        float e = i.Envelope(t);
        EXPECT_LE(e, last + 1e-6f);
        EXPECT_GE(e, 0);
        last = e;
    }
    EXPECT_FLOAT_EQ(i.Envelope(2), 1);
    EXPECT_EQ(i.Envelope(1.9), 0);  // not started
    EXPECT_EQ(i.Envelope(2.41), 0);
    EXPECT_TRUE(i.Finished(2.41));
    EXPECT_EQ(i.OffsetAt(3), (Vec2{}));
}

TEST(CameraImpulseTest, OffsetScalesWithStrengthAndStaysInsideItsBounds) {
    CameraImpulse a;
    a.amplitude = 0.5f;
    // Copied once the amplitude is set, so the two differ in strength alone and their offsets in a
    // factor of 3.
    CameraImpulse b = a;
    b.strength = 3;
    for (double t = 0; t < 0.4; t += 0.013) {
        Vec2 oa = a.OffsetAt(t), ob = b.OffsetAt(t);
        EXPECT_NEAR(ob.x, oa.x * 3, 1e-5f);
        EXPECT_NEAR(ob.y, oa.y * 3, 1e-5f);
        float bound = a.amplitude * a.Envelope(t);
        // The direction is used without its sign, so this bound needs components that are not
        // negative.
        EXPECT_LE(std::abs(oa.x), bound * a.direction.x + 1e-6f);
        EXPECT_LE(std::abs(oa.y), bound * a.direction.y + 1e-6f);
    }
}

class ImpulseSumTest : public zan::testing::EngineTest {};

TEST_F(ImpulseSumTest, OverlappingImpulsesAddUp) {
    auto& d = SceneObject::Create("Cam").AddComponent<CameraDirector>();
    CameraImpulse a, b;
    // Starting at the director's present time keeps both impulses running: three frames are far
    // less than their one second.
    a.start = d.Now();
    a.duration = 1;
    b = a;
    b.frequency = 7;
    b.strength = 0.5f;
    d.AddImpulse(a);
    d.AddImpulse(b);
    Frames(3);
    double now = d.Now();
    Vec2 sum = a.OffsetAt(now) + b.OffsetAt(now);
    EXPECT_NEAR(d.ShakeOffset().x, sum.x, 1e-6f);
    EXPECT_NEAR(d.ShakeOffset().y, sum.y, 1e-6f);
    // Without this, two offsets of zero would also pass the comparison above.
    EXPECT_GT(std::abs(sum.x) + std::abs(sum.y), 0);
}

}  // namespace
