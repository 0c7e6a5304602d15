/*
 * Covers two debug helpers: a drawn line that removes itself once its time is up, and a toggler
 * whose listed models are gone after the first frame of a running build. Both tests keep a Ref to
 * the object, step the engine, and expect the Ref to read false afterwards.
 */
#include "debug/DebugLineRenderer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "debug/DebugModelToggler.h"
#include "platform/core/SceneObject.h"
#include "platform/graphics/PolygonShape.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

class DebugToolsTest : public zan::testing::EngineTest {};

TEST_F(DebugToolsTest, ALineRunsFromStartToEndInItsColourAndGoesAfterItsTime) {
    const Color green{0, 1, 0};
    Ref<SceneObject> line(&DebugLineRenderer::DoLine({1, 2, 0}, {4, 6, 0}, green, 0.5f));
    EXPECT_EQ(line->Name(), "DEBUGLINE");
    auto* shape = line->GetComponent<PolygonShape>();
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->GetColor(), green);
    // The outline's ends sit half a width to either side of the two points.
    const auto& p = shape->Points();
    ASSERT_EQ(p.size(), 4u);
    // Corners 0 and 3 belong to the start and 1 and 2 to the end. They are relative to the start,
    // so the line from (1, 2) to (4, 6) ends at (3, 4).
    const Vec2 startMid{(p[0].x + p[3].x) / 2, (p[0].y + p[3].y) / 2};
    const Vec2 endMid{(p[1].x + p[2].x) / 2, (p[1].y + p[2].y) / 2};
    EXPECT_NEAR(startMid.x, 0, 1e-5);
    EXPECT_NEAR(endMid.x, 3, 1e-5);
    EXPECT_NEAR(endMid.y, 4, 1e-5);
    EXPECT_NEAR(std::hypot(p[0].x - p[3].x, p[0].y - p[3].y), DebugLineRenderer::Width, 1e-5);
    // 0.4 s is inside the 0.5 s lifetime; 0.2 s more makes 0.6 s, which is past it.
    Seconds(0.4);
    EXPECT_TRUE(line);
    Seconds(0.2);
    EXPECT_FALSE(line);
}

TEST_F(DebugToolsTest, DebugModelsAreGoneInARunningBuild) {
    SceneObject& marker = SceneObject::Create("Marker");
    Ref<SceneObject> watch(&marker);
    auto holder = std::make_unique<DebugModelToggler>();
    holder->_debugModels = {&marker};
    auto& toggler =
        static_cast<DebugModelToggler&>(SceneObject::Create("Toggler").AddComponent(std::move(holder), false, false, false));
    Frames(1);
    EXPECT_FALSE(watch);
    EXPECT_FALSE(toggler.ModelsVisible());
    toggler.ToggleModels();  // nothing left to act on
    EXPECT_FALSE(toggler.ModelsVisible());
}

}  // namespace
