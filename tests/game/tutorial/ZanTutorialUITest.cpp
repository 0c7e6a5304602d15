/*
 * Runs the tutorial overlay on the real tutorial steps and checks the dim, the frame and the text
 * that the player sees. Build assembles a small scene: a game canvas with one button as the
 * target, and a second canvas that carries ZanTutorialUI and its parts. The tests then move the
 * steps on through Ftue and mostly let time run, because the highlight fades in and out instead of
 * switching. Highlighted and FullyHidden describe the two ends of that fade, so a moment in the
 * middle matches neither.
 */
#include "game/tutorial/ZanTutorialUI.h"

#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "tests/game/tutorial/TutorialTestSupport.h"
#include "tests/platform/ui/UIFixture.h"
#include "tests/support/ShippedTexts.h"

using namespace engine;

namespace zan::testing {
namespace {

class ZanTutorialUITest : public UIFixture {
protected:
    void Build(std::vector<ZanTutorialUI::StateTarget> prompts) {
        LoadShippedTexts();
        auto& game = MakeCanvas("Game", 1);
        sign = &MakeButton("SignA", game, {-150, -300}, {120, 120});
        clicks = sign->Clicked().Add([this] { ++clicked; });

        overlay = &MakeCanvas("Tutorial", 50);
        auto& dimObject = MakeElement("Dim", *overlay, {0, 0}, {0, 0});
        dimObject.GetComponent<RectTransform>()->Stretch();
        dim = &dimObject.AddComponent<UIImage>();
        dim->SetColor({0, 0, 0, 0});
        // The dim, the frame and the text cover or adjoin the sign, so none of them may be a
        // raycast target, or the sign could lose its tap to the overlay.
        dim->SetRaycastTarget(false);
        auto& rootObject = MakeElement("HighlightRoot", *overlay, {0, 0}, {0, 0});
        rootObject.GetComponent<RectTransform>()->Stretch();
        root = &rootObject;
        auto& frame = MakeElement("Highlighter", rootObject, {0, 0}, {10, 10});
        highlighter = &frame.AddComponent<UIImage>();
        highlighter->SetRaycastTarget(false);
        auto& plate = MakeElement("Plate", rootObject, {0, 0}, {300, 60});
        prompt = &MakeElement("Prompt", plate, {0, 0}, {300, 60}).AddComponent<Text>();
        prompt->SetRaycastTarget(false);
        // The window in the dim is tied to the frame object, so it goes where the highlighter is
        // placed and needs no position of its own.
        dim->SetCutout(&frame);

        ui = &overlay->AddComponent<ZanTutorialUI>();
        // The references are all set before the first frame runs below, so the component's first
        // update already finds its parts.
        ui->_stateTargets = std::move(prompts);
        ui->_highlightRoot = rootObject.GetComponent<RectTransform>();
        ui->_highlighter = highlighter;
        ui->_dim = dim;
        ui->_promptPlate = plate.GetComponent<RectTransform>();
        ui->_prompt = prompt;
        Frames(1);
    }
    static ZanTutorialUI::StateTarget Prompt(FtueState s, const char* name, const char* textKey, float delay = 0) {
        ZanTutorialUI::StateTarget t;
        t.State = s;
        t.TargetName = name;
        t.TextKey = textKey;
        t.Delay = delay;
        return t;
    }
    // The limits lie near the end of the fade in, so a highlight that is still coming up does not
    // count as shown.
    bool Highlighted() const {
        return root->ActiveSelf() && dim->GetColor().a > 0.65f && highlighter->GetColor().a > 0.99f;
    }
    // Exactly zero, not nearly: the fade has to be finished and the root switched off as well.
    bool FullyHidden() const { return !root->ActiveSelf() && dim->GetColor().a == 0; }
    RectF HighlightRect() const { return highlighter->ScreenRect(); }
    // Touching edges count as inside, so a frame drawn tight around its target passes.
    static bool Inside(const RectF& inner, const RectF& outer) {
        return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
               inner.y + inner.h <= outer.y + outer.h;
    }

    FreshTutorial tutorial;
    Button* sign = nullptr;
    SceneObject *overlay = nullptr, *root = nullptr;
    UIImage *dim = nullptr, *highlighter = nullptr;
    Text* prompt = nullptr;
    ZanTutorialUI* ui = nullptr;
    int clicked = 0;
    // Declared after the counter, so it is destroyed before it and the handler cannot outlive what
    // it counts into.
    ScopedConnection clicks;
};

TEST_F(ZanTutorialUITest, APromptDimsTheScreenFramesItsTargetAndLetsTapsThroughEvenWhilePaused) {
    Build({Prompt(FtueState::Summon1, "SignA", "tutorial.summon1")});
    Time::SetTimeScale(0);  // the tutorial's pauses stop the game clock
    Ftue::Progress();
    // With the time scale at zero, the fade can finish in this time only if it runs on unscaled
    // time.
    Seconds(0.7);
    ASSERT_TRUE(Highlighted());
    EXPECT_EQ(prompt->GetText(), "Switch on A");
    EXPECT_TRUE(Inside(sign->GetComponent<UIImage>()->ScreenRect(), HighlightRect()));
    // Y grows downwards here: the plate's lower edge, y plus h, may reach at most one unit past
    // the frame's upper edge.
    const RectF plate = ui->_promptPlate->ScreenRect();
    EXPECT_LT(plate.y + plate.h, HighlightRect().y + 1) << "the text sits above the target";

    // The dim has a window on the target: nothing of it is drawn over the sign.
    UIDrawArgs args{dim->ScreenRect(), 1};
    const Vec2 c = UI::ScreenCentre(*sign);
    // The dim is drawn in pieces around the window. The bounding box of each piece is compared
    // with the sign's centre, and a centre that lies strictly within one would mean the sign is
    // covered.
    for (const auto& piece : dim->Pieces(args)) {
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        for (Vec2 p : piece) {
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        }
        EXPECT_FALSE(c.x > minX && c.x < maxX && c.y > minY && c.y < maxY);
    }
    Tap(c);
    EXPECT_EQ(clicked, 1) << "the overlay takes no taps";
    Time::SetTimeScale(1);
}

TEST_F(ZanTutorialUITest, AStepCanAskForItsPromptBelowTheTarget) {
    auto below = Prompt(FtueState::Summon1, "SignA", "tutorial.summon1");
    below.PromptBelow = true;
    Build({below});
    Ftue::Progress();
    Seconds(0.7);
    ASSERT_TRUE(Highlighted());
    const RectF plate = ui->_promptPlate->ScreenRect();
    const RectF frame = HighlightRect();
    EXPECT_GT(plate.y + 1, frame.y + frame.h) << "the text sits below the target, though it would fit above";
}

TEST_F(ZanTutorialUITest, AStepWithoutAPromptFadesTheHighlightOut) {
    Build({Prompt(FtueState::Summon1, "SignA", "tutorial.summon1")});
    Ftue::Progress();
    Seconds(0.7);
    ASSERT_TRUE(Highlighted());
    Ftue::Progress();  // Summon2 has no prompt here
    // A moment in the middle of the fade: the dim is between its two ends, and the root must stay
    // active until the fade is over, or the frame and text would vanish at once.
    Seconds(0.33);
    EXPECT_GT(dim->GetColor().a, 0.1f);
    EXPECT_LT(dim->GetColor().a, 0.6f);
    EXPECT_TRUE(root->ActiveSelf());
    Seconds(0.4);
    EXPECT_TRUE(FullyHidden());
}

TEST_F(ZanTutorialUITest, ADelayedPromptShowsAfterItsDelay) {
    Build({Prompt(FtueState::Summon1, "SignA", "tutorial.summon1"),
           Prompt(FtueState::Summon2, "SignA", "tutorial.summon2", 2)});
    Ftue::Progress();
    Seconds(0.7);
    Ftue::Progress();
    Seconds(0.55);
    EXPECT_TRUE(FullyHidden()) << "fades out over a quarter of the delay";
    // 0.55 and 1.4 make 1.95 seconds, just short of the delay of 2. The 0.8 that follows reaches
    // 2.75, which leaves 0.75 for the fade in.
    Seconds(1.4);
    EXPECT_FALSE(root->ActiveSelf());
    Seconds(0.8);
    EXPECT_TRUE(Highlighted());
    EXPECT_EQ(prompt->GetText(), "Now F");
}

TEST_F(ZanTutorialUITest, ADelayedPromptOfAStepLeftBeforeItsDelayNeverComesBack) {
    Build({Prompt(FtueState::Summon1, "SignA", "Switch on A"),
           Prompt(FtueState::Summon2, "SignA", "Now F", 2)});
    Ftue::Progress();
    Seconds(0.7);
    Ftue::Progress();
    Seconds(0.5);
    // The step is left 0.5 seconds into its delay of 2. The wait that follows runs well past that
    // point, so a delayed show that was not dropped would be seen.
    Ftue::Progress();  // WaitForBattle, before Summon2's delay is over
    Seconds(3);
    EXPECT_TRUE(FullyHidden()) << "a prompt of an earlier step never comes back";
}

TEST_F(ZanTutorialUITest, TheHighlightWaitsForAHiddenTargetToShow) {
    Build({Prompt(FtueState::Summon1, "SignA", "tutorial.summon1")});
    // Hides the canvas above the sign while the sign itself stays active, so the overlay has to
    // look at the whole hierarchy and not just at the target's own flag.
    sign->Object().Parent()->SetActive(false);
    Ftue::Progress();
    Seconds(1);
    EXPECT_TRUE(FullyHidden());
    sign->Object().Parent()->SetActive(true);
    // No step changes here: the overlay has to notice by itself that its target has come into
    // view.
    Seconds(0.8);
    EXPECT_TRUE(Highlighted());
    EXPECT_TRUE(Inside(sign->GetComponent<UIImage>()->ScreenRect(), HighlightRect()));
}

TEST_F(ZanTutorialUITest, TheOverlayClosesAtCompletion) {
    Build({Prompt(FtueState::WaitForUpgrade, "SignA", "tutorial.upgrade")});
    EXPECT_TRUE(overlay->GetComponent<Canvas>()->Enabled());
    StepTo(FtueState::WaitForUpgrade);
    EXPECT_TRUE(overlay->GetComponent<Canvas>()->Enabled());
    // One step on from WaitForUpgrade is TutorialComplete. The canvas is off right after the call,
    // without a frame in between.
    Ftue::Progress();
    EXPECT_FALSE(overlay->GetComponent<Canvas>()->Enabled());
}

TEST_F(ZanTutorialUITest, OnceCompleteTheOverlayStaysClosed) {
    // Set before Build, so that the overlay finds the flag when it is made. The flag and the steps
    // are separate: Progress still reaches Summon1, which has a prompt, and yet nothing may show.
    Ftue::MarkFtueComplete();  // a launch after the tutorial was completed
    Build({Prompt(FtueState::Summon1, "SignA", "tutorial.summon1")});
    EXPECT_FALSE(overlay->GetComponent<Canvas>()->Enabled()) << "the flag says complete";
    Ftue::Progress();  // the play button still moves the steps on
    Seconds(0.7);
    EXPECT_FALSE(ui->HighlightShown());
}

}  // namespace
}  // namespace zan::testing
