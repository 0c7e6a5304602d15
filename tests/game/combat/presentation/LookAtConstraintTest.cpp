/*
 * Turns a card toward a viewer through a constraint that does nothing until it is switched on and
 * then updates with the frames. The source is added first and the result read after a frame has
 * run.
 */
#include "game/combat/presentation/LookAtConstraint.h"

#include <gtest/gtest.h>

#include "tests/support/TestEngine.h"

namespace {

using engine::Vec3;

class LookAtConstraintTest : public zan::testing::EngineTest {};

TEST_F(LookAtConstraintTest, LookAtTurnsTheFaceTowardTheSource) {
    auto& viewer = engine::SceneObject::Create("Viewer");
    viewer.GetTransform().SetPosition({10, 0, 0});
    auto& card = engine::SceneObject::Create("Card");
    auto& look = card.AddComponent<LookAtConstraint>();
    look.AddSource(viewer);
    Frames(1);
    EXPECT_EQ(card.GetTransform().Rotation(), engine::Quat::Identity()) << "inactive until switched on";
    look.SetActive(true);
    Frames(1);
    // Shapes are seen from their -z side: forward points away from the viewer.
    Vec3 forward = card.GetTransform().Forward();
    // Forward runs from the viewer at x = 10 to the card at the origin, which is (-1, 0, 0) at
    // unit length.
    EXPECT_NEAR(forward.x, -1, 1e-4f);
    EXPECT_NEAR(card.GetTransform().Up().y, 1, 1e-4f);
    viewer.GetTransform().SetPosition({0, 0, -10});
    Frames(1);
    EXPECT_NEAR(card.GetTransform().Forward().z, 1, 1e-4f) << "follows the viewer every frame";
}

}  // namespace
