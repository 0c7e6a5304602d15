#include "game/ui/widgets/InfinitySymbol.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "tests/support/TestEngine.h"

namespace zan::testing {
namespace {

class InfinitySymbolTest : public EngineTest {};

TEST_F(InfinitySymbolTest, FollowsAFigureEightOnTheGameClock) {
    auto& hint = engine::SceneObject::Create("Hand").AddComponent<InfinitySymbol>();
    hint._width = 100;
    hint._height = 50;
    for (double s : {0.5, 1.0, 0.7}) {
        Seconds(s);
        double t = engine::Time::GameTime();
        engine::Vec3 p = hint.GetTransform().LocalPosition();
        EXPECT_NEAR(p.x, std::sin(t) * 100, 1e-3);
        EXPECT_NEAR(p.y, std::sin(2 * t) * 50, 1e-3);
        EXPECT_EQ(p.z, 0);
    }
    engine::Time::SetTimeScale(0);
    engine::Vec3 before = hint.GetTransform().LocalPosition();
    Seconds(0.5);
    EXPECT_EQ(hint.GetTransform().LocalPosition(), before) << "it stands still while the game is paused";
}

}  // namespace
}  // namespace zan::testing
