/*
 * Checks the game's key bindings from the key to the on-screen control: which remaps are accepted,
 * how they are saved and read back, and how keyboard and gamepad reach the buttons of the current
 * screen. Installing loads the shipped binding table and applies the saved keys, so a relaunch is
 * played by uninstalling and installing again. Each frame then carries key presses to named
 * controls, and recorders on the buttons note what arrives. Focus, the modal canvas and the
 * developer flag are shared by the whole process, so each has to be put back after use.
 */
#include "game/controls/KeyBindings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "framework/saved/SavedValue.h"
#include "platform/content/Content.h"
#include "platform/core/Log.h"
#include "platform/io/Application.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UIFocus.h"
#include "tests/platform/ui/UIFixture.h"
#include "tests/support/ShippedTexts.h"

namespace zan::testing {
namespace {

using engine::Key;

// The shipped default binding, installed as the game does.
class KeyBindingsTest : public UIFixture {
protected:
    // The texts are loaded first because the tests compare the English wording of the binding
    // messages.
    KeyBindingsTest() {
        LoadShippedTexts();
        Install();
    }
    // Focus and modal canvas live outside the fixture; left alone they would still refer to this
    // test's controls when the next one starts.
    ~KeyBindingsTest() override {
        KeyBindings::Uninstall();
        engine::UIFocus::Clear();
        engine::UI::SetModalCanvas(nullptr);
    }
    void Install() { KeyBindings::Install(Eng(), engine::Content::LoadAsset<BindingTable>("input/Controls")); }

    // Press and release are each given a frame of their own, so that the controls see a key go
    // down and then up.
    void TapKey(Key k) {
        In().PressKey(k);
        Frames(1);
        In().ReleaseKey(k);
        Frames(1);
    }
    // An empty result means that no keys are saved for the action, as the empty string is the
    // default passed here.
    static std::string Saved(const std::string& action) {
        return SavedValue<std::string>(KeyBindings::SavedPrefix + action, "").Value();
    }
    // Writes the stored form directly, past the checks of Remap, so that a test can plant keys the
    // game would have refused.
    static void Save(const std::string& action, const std::string& keys) {
        SavedValue<std::string>(KeyBindings::SavedPrefix + action, "").SetValue(keys);
    }
};

TEST_F(KeyBindingsTest, RemapRefusesDebugKeysGamepadButtonsTakenKeysAndFixedActions) {
    engine::Application::SetDeveloperRun(true);  // the debug keys are the developer's
    struct Case {
        const char* action;
        Key key;
        const char* because;
    };
    // Each row is refused for its own reason: a reserved key, a gamepad button, a key that another
    // action holds, an action that is fixed, or one that does not exist.
    const Case refused[] = {
        {"Attack", Key::M, "M is reserved"},          {"Attack", Key::J, "J is reserved"},
        {"Special", Key::Backquote, "Backquote is reserved"}, {"Special", Key::F1, "F1 is reserved"},
        {"SignA", Key::R, "R is reserved"},           {"Attack", Key::PadY, "Gamepad buttons stay"},
        {"SignA", Key::Space, "Space is already Attack"}, {"Attack", Key::K, "K is already Sound on / off"},
        {"Back", Key::L, "Back cannot be changed"},   {"Dance", Key::L, "No such action"},
    };
    for (const Case& c : refused) {
        KeyBindings::Result r = KeyBindings::Remap(c.action, c.key);
        EXPECT_FALSE(r.accepted) << c.action << " " << engine::KeyName(c.key);
        // Looks for a part of the message only, so the wording around the reason may change.
        EXPECT_NE(English(r.message).find(c.because), std::string::npos) << English(r.message);
    }
    EXPECT_EQ(KeyBindings::KeysOf("Attack"), (std::vector<Key>{Key::Space, Key::Z})) << "nothing changed";
    EXPECT_EQ(Saved("Attack"), "") << "nothing saved";
    // The flag outlives the test, and this fixture's destructor does not touch it. Left on, it
    // would make the debug keys reserved in tests that expect a player's run.
    engine::Application::SetDeveloperRun(false);
}

// In a player's run the debug keys answer nothing, so the player may bind
// them; the pause and window keys stay reserved.
TEST_F(KeyBindingsTest, InAPlayersRunTheDebugKeysCanBeBound) {
    // Each accepted key replaces the one before it instead of joining it, so the saved text is a
    // single key name every time.
    for (Key key : {Key::M, Key::J, Key::F1, Key::Backquote}) {
        KeyBindings::Result r = KeyBindings::Remap("Attack", key);
        EXPECT_TRUE(r.accepted) << engine::KeyName(key) << ": " << English(r.message);
        EXPECT_EQ(Saved("Attack"), engine::KeyName(key));
    }
    for (Key key : {Key::Escape, Key::F11}) {
        KeyBindings::Result r = KeyBindings::Remap("Special", key);
        EXPECT_FALSE(r.accepted) << engine::KeyName(key);
        EXPECT_NE(English(r.message).find("is reserved"), std::string::npos) << English(r.message);
    }
}

// Recorders write P when the press arrives and RC when it is released, so one full tap reads PRC.
TEST_F(KeyBindingsTest, ARemappedKeyPressesTheControlIsSavedAndSurvivesARelaunch) {
    auto& canvas = MakeCanvas();
    ButtonRecorder attack(MakeButton("AttackButton", canvas));
    Frames(1);

    KeyBindings::Result r = KeyBindings::Remap("Attack", Key::L);
    ASSERT_TRUE(r.accepted) << English(r.message);
    EXPECT_EQ(English(r.message), "Attack: L");
    EXPECT_EQ(Saved("Attack"), "L");

    TapKey(Key::Space);
    // Remapping replaces both default keys, so Space must no longer reach the button.
    EXPECT_EQ(attack.events, "") << "the old key let go of the control";
    TapKey(Key::L);
    EXPECT_EQ(attack.events, "PRC");

    // Keys held only in memory would be lost here; L can come back only from the saved value.
    KeyBindings::Uninstall();
    Install();  // the next launch
    EXPECT_EQ(KeyBindings::KeysOf("Attack"), std::vector<Key>{Key::L});
    TapKey(Key::L);
    EXPECT_EQ(attack.events, "PRCPRC");

    KeyBindings::ResetToDefaults();
    // Going back to the defaults saves them as text, with the keys parted by a space; it does not
    // clear the entry.
    EXPECT_EQ(Saved("Attack"), "Space Z");
    TapKey(Key::Space);
    EXPECT_EQ(attack.events, "PRCPRCPRC");

    // Deleting every save (the debug reset) takes the player's keys with it.
    ASSERT_TRUE(KeyBindings::Remap("Attack", Key::L).accepted);
    // Here the keys have to change without a new Install: L was bound a moment ago, and KeysOf
    // must give the defaults as soon as the saves are gone.
    SavedValue<>::Reset();
    EXPECT_EQ(KeyBindings::KeysOf("Attack"), (std::vector<Key>{Key::Space, Key::Z}));
}

TEST_F(KeyBindingsTest, UnusableSavedKeysFallBackToTheDefaultsWithAWarning) {
    engine::Application::SetDeveloperRun(true);
    // The saved keys are planted while nothing is installed, so that the next Install is what
    // reads and judges them.
    KeyBindings::Uninstall();
    Save("Attack", "M");         // a debug key, the developer's in this run
    Save("Special", "Nonsense");  // no such key
    // Attack's own saved key is unusable, so Attack goes back to Space and this entry clashes with
    // it.
    Save("SignA", "Space");       // Attack's default key
    Save("SignI", "O");           // fine
    // Capturing starts before Install, which is where the warnings are written.
    engine::LogCapture log;
    Install();
    EXPECT_EQ(KeyBindings::KeysOf("Attack"), (std::vector<Key>{Key::Space, Key::Z}));
    EXPECT_EQ(KeyBindings::KeysOf("Special"), std::vector<Key>{Key::E});
    EXPECT_EQ(KeyBindings::KeysOf("SignA"), std::vector<Key>{Key::A});
    EXPECT_EQ(KeyBindings::KeysOf("SignI"), std::vector<Key>{Key::O});
    // One warning for each of Attack, Special and SignA; the usable key of SignI adds none.
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning).size(), 3u);
    engine::Application::SetDeveloperRun(false);
}

TEST_F(KeyBindingsTest, GamepadButtonsPlayTheFightAndConfirmTheScreens) {
    auto& canvas = MakeCanvas();
    engine::Button& play = MakeButton("PlayButton", canvas, {0, 200});
    ButtonRecorder playRec(play);
    Frames(1);
    TapKey(Key::PadA);
    EXPECT_EQ(playRec.events, "PRC") << "A confirms the intro screen";

    // With the play button gone, the A button is free to mean attack: the same key is tapped again
    // below and has to reach a different control.
    play.Object().SetActive(false);
    ButtonRecorder attack(MakeButton("AttackButton", canvas, {-150, -300}));
    ButtonRecorder defend(MakeButton("DefendButton", canvas, {150, -300}));
    ButtonRecorder sign(MakeButton("SignF", canvas, {0, 0}));
    Frames(1);
    TapKey(Key::PadA);
    TapKey(Key::PadUp);
    EXPECT_EQ(attack.events, "PRC");
    EXPECT_EQ(sign.events, "PRC") << "the d-pad switches signs while they are shown";

    In().PressKey(Key::PadB);
    Frames(10);
    // Ten frames of holding give a single P and no repeats; the release brings the rest.
    EXPECT_EQ(defend.events, "P") << "B holds block";
    In().ReleaseKey(Key::PadB);
    Frames(1);
    EXPECT_EQ(defend.events, "PRC");
    // The d-pad was used for a sign, so it must not have moved the focus as well.
    EXPECT_EQ(engine::UIFocus::Focused(), nullptr) << "no d-pad navigation happened";
}

TEST_F(KeyBindingsTest, KeysFollowTheScreenBetweenPressesAndAHeldKeyStaysPut) {
    // Routes are resolved when the screen changes, not each frame: each of
    // these changes must move the key before it is next pressed.
    auto mapped = [](Key key) {
        for (const auto& [k, name] : engine::UI::KeyMap())
            if (k == key) return name;
        return std::string();
    };
    auto& canvas = MakeCanvas();
    engine::Button& play = MakeButton("PlayButton", canvas, {0, 200});
    engine::Button& next = MakeButton("NextButton", canvas, {0, -200});
    Frames(1);
    EXPECT_EQ(mapped(Key::Return), "PlayButton");
    // A button that cannot be pressed is passed over, and the key goes to the next control able to
    // take it.
    play.SetInteractable(false);
    Frames(1);
    EXPECT_EQ(mapped(Key::Return), "NextButton");

    In().PressKey(Key::Return);
    Frames(1);
    // The recorder is added after the press went down, which is why only RC is expected below and
    // no P.
    ButtonRecorder nextRec(next);
    play.SetInteractable(true);
    Frames(3);
    EXPECT_EQ(mapped(Key::Return), "NextButton") << "held: the press stays where it went down";
    In().ReleaseKey(Key::Return);
    Frames(1);
    EXPECT_EQ(nextRec.events, "RC");
    EXPECT_EQ(mapped(Key::Return), "PlayButton") << "released: the key goes where it would go now";

    // Keys find their controls by object name, so a renamed button no longer counts as the play
    // button.
    play.Object().SetName("Renamed");
    Frames(1);
    EXPECT_EQ(mapped(Key::Return), "NextButton");
    next.Object().SetActive(false);
    Frames(1);
    EXPECT_EQ(mapped(Key::Return), "") << "nothing to continue: unmapped";
    // Remapped while no control is there to take it; the route has to appear by itself once the
    // button is shown again.
    ASSERT_TRUE(KeyBindings::Remap("Continue", Key::L).accepted);
    next.Object().SetActive(true);
    Frames(1);
    EXPECT_EQ(mapped(Key::L), "NextButton") << "a remapped key is routed without a press";
    EXPECT_EQ(mapped(Key::Return), "") << "and the old one let go";
}

TEST_F(KeyBindingsTest, TheDpadMovesAVisibleFocusThatConfirmPresses) {
    auto& canvas = MakeCanvas();
    engine::Button& top = MakeButton("BootcampButton", canvas, {0, 200});
    engine::Button& bottom = MakeButton("PlayButton", canvas, {0, -200});
    ButtonRecorder topRec(top), bottomRec(bottom);
    Frames(1);

    // Nothing has the focus yet, so the first press only places it on the upper button; the second
    // one moves it down.
    TapKey(Key::PadDown);
    EXPECT_EQ(engine::UIFocus::Focused(), &top) << "the first press focuses the screen's first control";
    TapKey(Key::PadDown);
    EXPECT_EQ(engine::UIFocus::Focused(), &bottom);
    TapKey(Key::Up);  // arrow keys navigate too
    EXPECT_EQ(engine::UIFocus::Focused(), &top);
    TapKey(Key::PadA);
    EXPECT_EQ(topRec.events, "PRC") << "confirm presses the focused control, not the play button";
    // The play button would get this press if nothing were focused, so its empty record shows that
    // the focus comes first.
    EXPECT_EQ(bottomRec.events, "");

    top.Object().SetActive(false);
    Frames(1);
    EXPECT_EQ(engine::UIFocus::Focused(), nullptr) << "a hidden control loses the focus";
}

TEST_F(KeyBindingsTest, LeftAndRightOnAFocusedSliderStepItsValue) {
    auto& canvas = MakeCanvas();
    auto& o = MakeElement("MusicVolumeSlider", canvas, {0, 0}, {300, 40});
    o.AddComponent<engine::UIImage>();
    auto& slider = o.AddComponent<engine::Slider>();
    // Starts the slider in the middle, with room to step both ways.
    slider.SetValueWithoutNotify(0.5f);
    Frames(1);
    TapKey(Key::PadDown);
    ASSERT_EQ(engine::UIFocus::Focused(), &slider);
    TapKey(Key::PadRight);
    TapKey(Key::PadRight);
    // Two steps of 0.1 from 0.5; the step back to the left then gives 0.6.
    EXPECT_NEAR(slider.Value(), 0.7f, 1e-5);
    TapKey(Key::Left);
    EXPECT_NEAR(slider.Value(), 0.6f, 1e-5);
    // Left and right were spent on the value, so the focus must not have moved away.
    EXPECT_EQ(engine::UIFocus::Focused(), &slider);
}

TEST_F(KeyBindingsTest, UnderAModalCanvasKeysReachOnlyItsControls) {
    auto& hud = MakeCanvas("Hud", 0);
    ButtonRecorder attack(MakeButton("AttackButton", hud));
    auto& dialog = MakeCanvas("Dialog", 10);
    ButtonRecorder back(MakeButton("ControlsBackButton", dialog));
    Frames(1);
    // Both canvases stay visible. Only the modal setting keeps Space from the attack button
    // underneath.
    engine::UI::SetModalCanvas(dialog.GetComponent<engine::Canvas>());
    TapKey(Key::Space);
    // In the fight this same button holds the block; with the dialog on top it presses the
    // dialog's back button instead.
    TapKey(Key::PadB);
    EXPECT_EQ(attack.events, "");
    EXPECT_EQ(back.events, "PRC") << "B is back on the topmost screen";
}

TEST_F(KeyBindingsTest, ACapturedKeyIsRemappedAndDoesNothingElse) {
    auto& canvas = MakeCanvas();
    ButtonRecorder attack(MakeButton("AttackButton", canvas));
    Frames(1);
    std::string message;
    // The callback runs while the key is tapped, so `message` has its text by the time TapKey
    // returns.
    KeyBindings::Capture("Special", [&](const KeyBindings::Result& r) { message = English(r.message); });
    TapKey(Key::Space);
    EXPECT_EQ(message, "Space is already Attack");
    EXPECT_EQ(attack.events, "") << "the captured press did not attack";
    // A refused key ends the capture too, which is why the test has to start a new one before
    // trying Q.
    EXPECT_FALSE(KeyBindings::Capturing());

    KeyBindings::Capture("Special", [&](const KeyBindings::Result& r) { message = English(r.message); });
    TapKey(Key::Q);
    EXPECT_EQ(message, "Special attack: Q");
    // The accepted key replaces the default E and is not added to it.
    EXPECT_EQ(KeyBindings::KeysOf("Special"), std::vector<Key>{Key::Q});
}

}  // namespace
}  // namespace zan::testing
