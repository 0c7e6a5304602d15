/*
 * Checks the page on which a player rebinds keys, reached from the pause menu as a player reaches
 * it. BuildWithPages installs the bindings, loads both templates, opens the menu and taps through
 * to the page, so each test starts with the page open above the menu. The tests then send key
 * presses and read back the page's texts, the saved value and which canvas is modal.
 */
#include "game/ui/ControlsScreen.h"

#include <gtest/gtest.h>

#include "game/controls/KeyBindings.h"
#include "game/ui/PauseMenu.h"
#include "platform/io/Application.h"
#include "tests/game/ui/ScreensTestSupport.h"

using namespace engine;

namespace zan::testing {
namespace {

// The authored pause menu and controls page over the screens, with the
// shipped default keys.
class ControlsScreenTest : public ScreensFixture {
protected:
    // The bindings and the modal canvas are global and outlive the fixture, so both are reset here
    // for the next test.
    ~ControlsScreenTest() override {
        KeyBindings::Uninstall();
        UI::SetModalCanvas(nullptr);
    }
    void BuildWithPages() {
        Build();
        // The bindings and both pages come from the shipped content; the root goes back to the
        // test data once they are loaded.
        Content::SetRoot(ZAN_SOURCE_DIR "/content");
        KeyBindings::Install(Eng(), Content::LoadAsset<BindingTable>("input/Controls"));
        menu = Content::LoadTemplate("templates/ui/PauseMenu")->Instantiate().GetComponent<PauseMenu>();
        page = Content::LoadTemplate("templates/ui/ControlsScreen")->Instantiate().GetComponent<ControlsScreen>();
        Content::SetRoot(ZAN_SOURCE_DIR "/tests/game/ui/data");
        Seconds(0.6);
        menu->Open();
        Frames(1);
        TapControl("PauseControlsButton");
        ASSERT_TRUE(page->IsOpen());
    }
    void PressKey(Key key) {
        In().PressKey(key);
        Frames(1);
        In().ReleaseKey(key);
        Frames(1);
    }

    PauseMenu* menu = nullptr;
    ControlsScreen* page = nullptr;
};

TEST_F(ControlsScreenTest, TheNextKeyRebindsAnActionAndADebugKeyIsRefusedWithItsReason) {
    engine::Application::SetDeveloperRun(true);  // the debug keys are the developer's
    BuildWithPages();
    EXPECT_EQ(page->KeyTextOf("Attack"), "Space / Z");
    EXPECT_EQ(page->KeyTextOf("Back"), "") << "fixed actions have no row";

    TapControl("ControlsKeyAttack");
    EXPECT_EQ(page->KeyTextOf("Attack"), "press a key");
    PressKey(Key::M);
    EXPECT_EQ(page->Message(), "M is reserved for tools and stays as it is");
    EXPECT_EQ(page->KeyTextOf("Attack"), "Space / Z");

    TapControl("ControlsKeyAttack");
    PressKey(Key::L);
    // The one new key replaces both old ones, and it is saved as a JSON string with its quotes.
    EXPECT_EQ(page->KeyTextOf("Attack"), "L");
    EXPECT_EQ(Saved("controls_Attack"), "\"L\"");

    TapControl("ControlsDefaultsButton");
    EXPECT_EQ(page->KeyTextOf("Attack"), "Space / Z");
    // The developer flag is static, so it is put back for the tests that follow.
    engine::Application::SetDeveloperRun(false);
}

TEST_F(ControlsScreenTest, BackAndEscapeReturnToThePauseMenuWhichHasTheKeysAgain) {
    BuildWithPages();
    EXPECT_EQ(UI::ModalCanvas(), page->GetComponent<Canvas>());
    ASSERT_FALSE(UI::TopmostSelectables().empty());
    EXPECT_EQ(UI::TopmostSelectables().front()->Object().Name(), "ControlsKeySignA") << "the d-pad moves over the page only";
    PressKey(Key::PadB);  // the gamepad's back
    EXPECT_FALSE(page->IsOpen());
    EXPECT_TRUE(menu->IsOpen());
    EXPECT_EQ(UI::ModalCanvas(), menu->GetComponent<Canvas>());

    TapControl("PauseControlsButton");
    PressKey(Key::Escape);
    EXPECT_FALSE(page->IsOpen());
    EXPECT_TRUE(menu->IsOpen()) << "Escape leaves the page, not the menu";
    PressKey(Key::PadStart);
    EXPECT_FALSE(menu->IsOpen()) << "start resumes";
}

}  // namespace
}  // namespace zan::testing
