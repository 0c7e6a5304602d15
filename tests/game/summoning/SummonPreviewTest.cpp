/*
 * Puts a preview beside an image on one object, feeds it data and runs the clock to watch its tint
 * and scale. The tint is checked straight after the call, while the scale is checked only after
 * time has passed, because it moves gradually towards 0 or 1.
 */
#include "game/summoning/SummonPreview.h"

#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "platform/ui/UIImage.h"
#include "tests/support/TestEngine.h"

namespace {

class SummonPreviewTest : public zan::testing::EngineTest {};

TEST_F(SummonPreviewTest, SetDataTintsByOwnershipAndScalesOverHalfASecond) {
    auto& object = engine::SceneObject::Create("Preview");
    auto& image = object.AddComponent<engine::UIImage>();
    auto& preview = object.AddComponent<SummonPreview>();
    // Nothing assigns the image, so the preview has to find the one already on its object. That is
    // why the image is added first.
    ASSERT_EQ(preview.image.Get(), &image);

    preview.SetData("", true);
    Seconds(SummonPreview::ScaleSeconds + 0.1);
    EXPECT_NEAR(object.GetTransform().LocalScale().x, 0, 1e-4) << "no picture: scaled away";

    preview.SetData("pictures/Missing.bmp", false);
    EXPECT_EQ(image.GetColor(), engine::Color::Black());
    Seconds(0.25);
    const float halfway = object.GetTransform().LocalScale().x;
    // The bounds are wide on purpose: they prove the scale is on its way without fixing the curve.
    // The next wait brings the total to 0.25 + 0.35 = 0.6 seconds, past the end.
    EXPECT_GT(halfway, 0.05f);
    EXPECT_LT(halfway, 0.99f);
    Seconds(0.35);
    EXPECT_NEAR(object.GetTransform().LocalScale().x, 1, 1e-4);

    preview.SetData("pictures/Missing.bmp", true);
    EXPECT_EQ(image.GetColor(), engine::Color::White());
    preview.Hide();
    Seconds(0.6);
    EXPECT_NEAR(object.GetTransform().LocalScale().x, 0, 1e-4);
    preview.Show();
    Seconds(0.6);
    EXPECT_NEAR(object.GetTransform().LocalScale().x, 1, 1e-4);
}

}  // namespace
