#include "platform/graphics/CameraPose.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr SizeI Screen{540, 960};

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(CameraPoseTest, ProjectsWorldPointsThroughTheLens) {
    CameraPose pose;  // at (0,0,-10) looking down +z, 60 degrees vertical
    float f = 480.0f / std::tan(30 * Deg2Rad);
    EXPECT_NEAR(pose.FocalLength(Screen), f, 1e-2f);

    struct Case {
        Vec3 world;
        Vec3 screen;  // x, y, depth
    } cases[] = {
        {{0, 0, 0}, {270, 480, 10}},
        {{1, 0, 0}, {270 + f / 10, 480, 10}},
        {{0, 1, 0}, {270, 480 - f / 10, 10}},       // up in the world is up on the screen
        {{2, -1, 10}, {270 + f * 2 / 20, 480 + f / 20, 20}},  // twice as far: half the offset
    };
    for (const auto& c : cases) {
        auto s = pose.WorldToScreen(c.world, Screen);
        ASSERT_TRUE(s.has_value());
        ExpectNear(*s, c.screen, 1e-2f);
        // And back: the screen point at that depth is the world point.
        ExpectNear(pose.ScreenToWorld({s->x, s->y}, s->z, Screen), c.world);
    }
}

TEST(CameraPoseTest, PointsOutsideTheClipRangeAreNotProjected) {
    CameraPose pose;
    pose.nearClip = 0.5f;
    pose.farClip = 100;
    EXPECT_FALSE(pose.WorldToScreen({0, 0, -10}, Screen));      // at the camera
    EXPECT_FALSE(pose.WorldToScreen({0, 0, -20}, Screen));      // behind it
    EXPECT_FALSE(pose.WorldToScreen({0, 0, -9.6f}, Screen));    // nearer than the near plane
    EXPECT_TRUE(pose.WorldToScreen({0, 0, -9.4f}, Screen));
    EXPECT_FALSE(pose.WorldToScreen({0, 0, 91}, Screen));       // beyond the far plane
}

TEST(CameraPoseTest, OrientationFollowsTheRotation) {
    CameraPose pose;
    pose.position = {0, 0, 0};
    pose.rotation = Quat::Euler({0, 90, 0});  // turned to look down +x
    auto s = pose.WorldToScreen({5, 0, 0}, Screen);
    ASSERT_TRUE(s);
    ExpectNear(*s, {270, 480, 5});
    EXPECT_FALSE(pose.WorldToScreen({0, 0, 5}, Screen));  // now off to the side, at depth 0

    pose.rotation = LookRotation(Vec3{1, 1, 0} - pose.position);
    s = pose.WorldToScreen({3, 3, 0}, Screen);
    ASSERT_TRUE(s);
    EXPECT_NEAR(s->x, 270, 1e-2f);
    EXPECT_NEAR(s->y, 480, 1e-2f);
    // LookRotation keeps screen up close to world up.
    EXPECT_GT(Dot(pose.rotation * Vec3::Up(), Vec3::Up()), 0.5f);
}

TEST(CameraPoseTest, LerpBlendsPositionLensAndRotation) {
    CameraPose a, b;
    b.position = {10, 0, -10};
    b.fieldOfView = 40;
    b.rotation = Quat::Euler({0, 90, 0});
    CameraPose mid = CameraPose::Lerp(a, b, 0.5f);
    ExpectNear(mid.position, {5, 0, -10});
    EXPECT_NEAR(mid.fieldOfView, 50, 1e-4f);
    Vec3 f = mid.Forward();
    ExpectNear(f, {std::sin(45 * Deg2Rad), 0, std::cos(45 * Deg2Rad)});
    ExpectNear(CameraPose::Lerp(a, b, 1).Forward(), b.Forward());
    // The short way round even when the rotations' signs differ.
    Quat q = b.rotation;
    Quat flipped{-q.x, -q.y, -q.z, -q.w};
    ExpectNear(Slerp(Quat{}, flipped, 0.5f) * Vec3::Forward(), f);
}

}  // namespace
