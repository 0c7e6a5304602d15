// Both UI skins reach every screen: the pause menu and the controls page
// wear the skin's images like the other screens, and the classic skin's
// square buttons keep its special-charge frame close around the button and
// its roster panel opaque.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/content/Content.h"
#include "platform/content/Template.h"
#include "services/abtest/UISkin.h"
#include "services/abtest/UISkinManager.h"
#include "tests/game/ui/UITestSupport.h"

using namespace engine;

namespace zan::testing {
namespace {

// Puts one UISkinManager and four shipped templates into the scene. A test switches the skin with
// Use and then reads the result from the live images through ImageAt.
class SkinsTest : public UIFixture {
protected:
    SkinsTest() {
        Content::SetRoot(ZAN_SOURCE_DIR "/content");
        Content::ClearCache();
        manager = &SceneObject::Create("Skins").AddComponent<UISkinManager>();
        // The order here fixes the indices in roots. The tests pass 0 for the pause menu and 1 for
        // the controls page, so a new template belongs at the end.
        for (const char* t : {"templates/ui/PauseMenu", "templates/ui/ControlsScreen", "templates/ui/FightHUD",
                              "templates/ui/Bootcamp"})
            roots.push_back(&Content::LoadTemplate(t)->Instantiate());
        Frames(1);
    }
    ~SkinsTest() override {
        // The content root and cache are shared through Content's static functions, so they are
        // reset to keep this test's root from reaching the next one.
        Content::SetRoot("");
        Content::ClearCache();
    }
    // Runs one frame after the switch so the images are read with the new skin, and returns the
    // asset so a test can compare against it.
    std::shared_ptr<UISkin> Use(const char* name) {
        auto skin = Content::LoadAsset<UISkin>(std::string("skins/") + name);
        manager->SetSkin(skin);
        Frames(1);
        return skin;
    }
    // With root at -1 the templates are searched in order and the first one holding the path
    // decides. A path found in several, such as "Panel", needs an explicit index. Null means that
    // no searched template has the path.
    UIImage* ImageAt(const std::string& path, int root = -1) const {
        for (int i = 0; i < static_cast<int>(roots.size()); ++i)
            if (root < 0 || root == i)
                if (SceneObject* o = roots[i]->Find(path)) return o->GetComponent<UIImage>();
        return nullptr;
    }
    UISkinManager* manager = nullptr;
    std::vector<SceneObject*> roots;  // pause menu, controls page, HUD, roster
};

TEST_F(SkinsTest, ThePauseMenuAndTheControlsPageWearEachSkin) {
    const std::pair<const char*, UISkin::UISkinGraphic> parts[] = {
        {"Panel/PauseResumeButton", UISkin::UISkinGraphic::ContinueButtonBG},
        {"Panel/PauseControlsButton", UISkin::UISkinGraphic::ShopButtonBG},
        {"Panel/PauseQuitButton", UISkin::UISkinGraphic::ButtonBack},
        {"Panel/ControlsBackButton", UISkin::UISkinGraphic::ContinueButtonBG},
    };
    for (const char* name : {"NewUI", "ClassicUI"}) {
        SCOPED_TRACE(name);
        auto skin = Use(name);
        for (auto [path, slot] : parts) {
            UIImage* image = ImageAt(path);
            ASSERT_NE(image, nullptr) << path;
            // Compared with the loaded skin asset, not with fixed values, so retuning a skin's
            // colours does not break the test.
            EXPECT_EQ(image->GetColor(), skin->Get(slot)->GraphicColor) << path;
            EXPECT_EQ(image->Shape(), skin->Get(slot)->GraphicSprite->shape) << path;
        }
        for (int root : {0, 1})
            EXPECT_EQ(ImageAt("Panel", root)->GetColor(), skin->Get(UISkin::UISkinGraphic::UnlockBG)->GraphicColor)
                << roots[root]->Name() << "'s panel";
    }
}

TEST_F(SkinsTest, TheClassicSkinKeepsTheSpecialFrameAroundItsButtonAndTheRosterPanelOpaque) {
    Use("ClassicUI");
    const RectF ring = RectTransform::LayoutOf(ImageAt("ButtonBar/SpecialRing")->Object()).rect;
    const RectF button = RectTransform::LayoutOf(ImageAt("ButtonBar/SpecialButton")->Object()).rect;
    // The limit is on the whole difference: a 100 wide button allows a ring up to 112 wide.
    EXPECT_LE(ring.w - button.w, 12) << "a frame, not a bracket beside the button";
    EXPECT_LE(ring.h - button.h, 12);
    EXPECT_EQ(ImageAt("StatPanel")->GetColor().a, 1) << "nothing shows through the stat panel";
    // Switching back on the same HUD shows that the size used by the classic skin does not stick.
    Use("NewUI");
    EXPECT_EQ(RectTransform::LayoutOf(ImageAt("ButtonBar/SpecialRing")->Object()).rect.w, 168)
        << "the new skin's ring keeps its authored size";
}

}  // namespace
}  // namespace zan::testing
