/*
 * Switches a summon sign on and off and checks what the player sees: the image's tint, the sign's
 * scale and the ring object. The first test wires a sign by hand and relies on the default look,
 * the second loads one from authored data with its own tints and scale. In both, the tints
 * multiply the image's original colour, so that colour has to be kept while the sign is on.
 */
#include "game/summoning/ZanSummonButton.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIImage.h"
#include "tests/support/ScratchContent.h"
#include "tests/support/TestEngine.h"

namespace {

class ZanSummonButtonTest : public zan::testing::EngineTest {};

TEST_F(ZanSummonButtonTest, SwitchingOnTintsTheAuthoredColourAndLightsTheRing) {
    const engine::Color teal{0.25f, 0.65f, 0.56f, 1};
    auto root = std::make_unique<engine::SceneObject>("Panel");
    auto ring = std::make_unique<engine::SceneObject>("SignA Lit");
    auto sign = std::make_unique<engine::SceneObject>("SignA");
    sign->AddComponent<engine::UIImage>().SetColor(teal);
    sign->AddComponent<engine::Button>();
    auto& button = sign->AddComponent<ZanSummonButton>();
    // The raw pointer stays valid after the moves below, since they hand over ownership and leave
    // the object where it is. It is set before the panel enters the scene, so the ring can already
    // be hidden by the first check.
    button._onIndicator = ring.get();
    root->AddChild(std::move(ring));
    root->AddChild(std::move(sign));
    engine::SceneObject& panel = Eng().Scenes().ActiveScene().AddRoot(std::move(root));
    engine::SceneObject* lit = panel.Find("SignA Lit");
    engine::UIImage* image = panel.Find("SignA")->GetComponent<engine::UIImage>();

    EXPECT_FALSE(lit->ActiveSelf()) << "no ring before the sign is on";
    button.Enable(true);
    const engine::Color on = image->GetColor();
    // Half of each channel: 0.25 becomes 0.125, 0.65 becomes 0.325 and 0.56 becomes 0.28.
    EXPECT_FLOAT_EQ(on.r, teal.r * 0.5f);
    EXPECT_FLOAT_EQ(on.g, teal.g * 0.5f);
    EXPECT_FLOAT_EQ(on.b, teal.b * 0.5f);
    EXPECT_TRUE(lit->ActiveSelf()) << "the on state shows by shape too";
    EXPECT_GT(button.GetTransform().LocalScale().x, 1.0f);

    button.Enable(false);
    EXPECT_EQ(image->GetColor(), teal) << "off keeps the element's own colour, not white";
    EXPECT_FALSE(lit->ActiveSelf());
    EXPECT_FLOAT_EQ(button.GetTransform().LocalScale().x, 1.0f);
}

TEST_F(ZanSummonButtonTest, TheAuthoredOnLookTakesEffectAndAFlatScaleIsRefused) {
    zan::testing::ScratchContent content;
    engine::SceneObject& sign = content.InstantiateTemplate(
        R"({"type": "Image", "_color": "#808080"},
           {"type": "ZanSummonButton", "_onTint": [1, 0.5, 0.25, 1], "_offTint": [0.5, 0.5, 0.5, 1],
            "_onScale": 1.25})");
    auto& button = *sign.GetComponent<ZanSummonButton>();
    // Copied before the sign is switched on, as later reads return the tinted colour. #808080 is
    // about 0.502 per channel, so the authored tint of 1, 0.5, 0.25 gives about 0.502, 0.251 and
    // 0.125.
    const engine::Color grey = sign.GetComponent<engine::UIImage>()->GetColor();
    button.Enable(true);
    const engine::Color on = sign.GetComponent<engine::UIImage>()->GetColor();
    EXPECT_FLOAT_EQ(on.r, grey.r);
    EXPECT_FLOAT_EQ(on.g, grey.g * 0.5f);
    EXPECT_FLOAT_EQ(on.b, grey.b * 0.25f);
    EXPECT_FLOAT_EQ(button.GetTransform().LocalScale().x, 1.25f);
    button.Enable(false);
    EXPECT_FLOAT_EQ(sign.GetComponent<engine::UIImage>()->GetColor().r, grey.r * 0.5f);

    content.ExpectRefused("ZanSummonButton", R"("_onScale": 0)", "_onScale", "must be above 0");
}

}  // namespace
