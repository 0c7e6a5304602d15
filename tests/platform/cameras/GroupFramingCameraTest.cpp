/*
 * Places two members in a TargetGroup and checks the pose a GroupFramingCamera derives from them,
 * by projecting points to the screen and measuring the distance to the group. Pose is called
 * directly, so most checks need no frame; one is stepped only after an object is destroyed.
 */
#include "platform/cameras/GroupFramingCamera.h"

#include <gtest/gtest.h>

#include "platform/cameras/TargetGroup.h"
#include "platform/core/SceneObject.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

// Must keep the same proportions as the aspect passed to Pose below; its centre, 270 by 480, is
// what the projected group is compared with.
constexpr SizeI Screen{540, 960};

class GroupFramingCameraTest : public zan::testing::EngineTest {
protected:
    GroupFramingCameraTest() {
        auto& g = SceneObject::Create("Group");
        group = &g.AddComponent<TargetGroup>();
        auto& c = SceneObject::Create("Close-up");
        c.GetTransform().SetPosition({0, 5, -3});
        c.GetTransform().SetLocalEulerAngles({15, 20, 0});  // looking slightly down and to the side
        cam = &c.AddComponent<GroupFramingCamera>();
        cam->SetTargetGroup(group);
        a = &SceneObject::Create("Attacker");
        b = &SceneObject::Create("Victim");
    }
    TargetGroup* group;
    GroupFramingCamera* cam;
    SceneObject* a;
    SceneObject* b;
};

TEST_F(GroupFramingCameraTest, KeepsTheGroupCentredAndInsideTheScreen) {
    const float aspect = 540.0f / 960.0f;
    float lastDistance = 0;
    for (float spread : {1.0f, 4.0f, 10.0f}) {
        a->GetTransform().SetPosition({-spread, 0, 2});
        b->GetTransform().SetPosition({spread, 1, 2});
        group->AddMember(*a, 1, 0.5f);
        group->AddMember(*b, 1, 0.5f);
        CameraPose pose = cam->Pose(aspect);
        auto centre = pose.WorldToScreen(group->Center(), Screen);
        // Projection may yield no point, so the test stops here before reading one.
        ASSERT_TRUE(centre);
        EXPECT_NEAR(centre->x, 270, 0.05f);
        EXPECT_NEAR(centre->y, 480, 0.05f);
        for (SceneObject* m : {a, b}) {
            auto s = pose.WorldToScreen(m->GetTransform().Position(), Screen);
            ASSERT_TRUE(s);
            // Only x is checked: the members spread sideways, across the narrow side of the
            // screen.
            EXPECT_GT(s->x, 0);
            EXPECT_LT(s->x, 540);
        }
        EXPECT_EQ(pose.rotation, cam->GetTransform().Rotation());  // the authored direction is kept
        float d = Distance(pose.position, group->Center());
        EXPECT_GT(d, lastDistance);  // wider groups are framed from farther away
        lastDistance = d;
    }
}

TEST_F(GroupFramingCameraTest, GoneOrInactiveMembersAreLeftOutAndTheRangeHolds) {
    a->GetTransform().SetPosition({-1, 0, 0});
    b->GetTransform().SetPosition({100, 0, 0});
    group->AddMember(*a);
    group->AddMember(*b);
    b->SetActive(false);
    // Were the inactive member still counted with equal weight, the centre would lie at 49.5
    // instead of -1.
    EXPECT_EQ(group->Center(), (Vec3{-1, 0, 0}));
    EXPECT_FLOAT_EQ(group->Radius(), 1);
    cam->SetDistanceRange(7, 8);
    // The result is exactly the lower limit: the small group alone would bring the camera closer
    // than 7.
    EXPECT_FLOAT_EQ(Distance(cam->Pose(1).position, group->Center()), 7);

    Destroy(a, 0);
    Frames(1);
    // One member is destroyed and the other still inactive, so the group counts as empty although
    // both were added.
    EXPECT_TRUE(group->IsEmpty());
    // An empty group: the view is its object's own.
    EXPECT_EQ(cam->Pose(1).position, cam->GetTransform().Position());
}

}  // namespace
