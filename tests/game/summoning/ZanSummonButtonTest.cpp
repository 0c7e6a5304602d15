#include "game/summoning/ZanSummonButton.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIImage.h"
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
    button._onIndicator = ring.get();
    root->AddChild(std::move(ring));
    root->AddChild(std::move(sign));
    engine::SceneObject& panel = Eng().Scenes().ActiveScene().AddRoot(std::move(root));
    engine::SceneObject* lit = panel.Find("SignA Lit");
    engine::UIImage* image = panel.Find("SignA")->GetComponent<engine::UIImage>();

    EXPECT_FALSE(lit->ActiveSelf()) << "no ring before the sign is on";
    button.Enable(true);
    const engine::Color on = image->GetColor();
    EXPECT_FLOAT_EQ(on.r, teal.r * ZanSummonButton::OnTint.r);
    EXPECT_FLOAT_EQ(on.g, teal.g * ZanSummonButton::OnTint.g);
    EXPECT_FLOAT_EQ(on.b, teal.b * ZanSummonButton::OnTint.b);
    EXPECT_TRUE(lit->ActiveSelf()) << "the on state shows by shape too";
    EXPECT_GT(button.GetTransform().LocalScale().x, 1.0f);

    button.Enable(false);
    EXPECT_EQ(image->GetColor(), teal) << "off keeps the element's own colour, not white";
    EXPECT_FALSE(lit->ActiveSelf());
    EXPECT_FLOAT_EQ(button.GetTransform().LocalScale().x, 1.0f);
}

}  // namespace
