/*
 * Turns a source, lets a RotationConstraint follow it for one frame and checks how far the
 * constrained object has turned.
 */
#include "game/combat/presentation/RotationConstraint.h"

#include <gtest/gtest.h>

#include "tests/support/TestEngine.h"

namespace {

class RotationConstraintTest : public zan::testing::EngineTest {};

TEST_F(RotationConstraintTest, RotationBlendsTheSourceRotationByWeight) {
    auto& source = engine::SceneObject::Create("Source");
    source.GetTransform().SetLocalEulerAngles({0, 90, 0});
    auto& card = engine::SceneObject::Create("Card");
    auto& lock = card.AddComponent<RotationConstraint>();
    lock.AddSource(source, 0.5f);
    lock.SetActive(true);
    Frames(1);
    // Half the weight gives half the turn: 0.5 of 90 degrees is 45.
    EXPECT_NEAR(card.GetTransform().Rotation().EulerAngles().y, 45, 0.01f);
}

}  // namespace
