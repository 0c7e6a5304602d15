/*
 * Follows the moving hint for one lap and checks the shape of its path from samples taken every
 * frame: how far it reaches, that both loops go above and below the middle, and that it returns to
 * its start. A last step stops the game clock and expects the hint to stand still.
 */
#include "game/ui/widgets/InfinitySymbol.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "tests/support/TestEngine.h"

namespace zan::testing {
namespace {

class InfinitySymbolTest : public EngineTest {};

TEST_F(InfinitySymbolTest, TracesAFigureEightOnTheGameClock) {
    auto& hint = engine::SceneObject::Create("Hand").AddComponent<InfinitySymbol>();
    // Width and height are distances from the centre: with 100 and 50 the path spans 200 by 100.
    hint._width = 100;
    hint._height = 50;
    Frames(1);
    const engine::Vec3 start = hint.GetTransform().LocalPosition();
    // One lap of the path, frame by frame: its extent, its crossings of the
    // centre and the sides of each loop.
    float maxX = 0, maxY = 0;
    bool rightUp = false, rightDown = false, leftUp = false, leftDown = false;
    int centreCrossings = 0;
    float lastX = start.x;
    const double lap = 2 * 3.14159265358979;
    const double begun = engine::Time::GameTime();
    while (engine::Time::GameTime() - begun < lap) {
        Frames(1);
        engine::Vec3 p = hint.GetTransform().LocalPosition();
        EXPECT_EQ(p.z, 0);
        maxX = std::max(maxX, std::abs(p.x));
        maxY = std::max(maxY, std::abs(p.y));
        // The margin of 10 keeps points close to the crossing from counting for a loop.
        if (p.x > 10 && p.y > 10) rightUp = true;
        if (p.x > 10 && p.y < -10) rightDown = true;
        if (p.x < -10 && p.y > 10) leftUp = true;
        if (p.x < -10 && p.y < -10) leftDown = true;
        // A change of sign in x between two frames is a pass through the middle; a lap has one in
        // each direction.
        if ((lastX < 0) != (p.x < 0)) {
            ++centreCrossings;
            EXPECT_LT(std::abs(p.y), 5) << "the loops meet in the middle";
        }
        lastX = p.x;
    }
    EXPECT_NEAR(maxX, 100, 0.5) << "as wide as set";
    EXPECT_NEAR(maxY, 50, 0.5) << "as high as set";
    EXPECT_TRUE(rightUp && rightDown && leftUp && leftDown) << "each loop goes above and below the middle";
    EXPECT_EQ(centreCrossings, 2) << "two loops a lap";
    Seconds(lap - (engine::Time::GameTime() - begun));
    const engine::Vec3 again = hint.GetTransform().LocalPosition();
    // Sampling stops on the first frame at or after a full lap, so the point may be up to a
    // frame's movement past the start.
    EXPECT_NEAR(again.x, start.x, 2.0f) << "a closed path";
    EXPECT_NEAR(again.y, start.y, 2.0f);

    engine::Time::SetTimeScale(0);
    engine::Vec3 before = hint.GetTransform().LocalPosition();
    Seconds(0.5);
    EXPECT_EQ(hint.GetTransform().LocalPosition(), before) << "it stands still while the game is paused";
}

}  // namespace
}  // namespace zan::testing
