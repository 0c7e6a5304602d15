/*
 * Plays short text scripts through the input system into a live UI and checks what reaches the
 * buttons and what a failing script says. A runner acts as an input source: it is added, frames
 * are stepped until it reports that it finished or failed, and it is removed again. A recorder on
 * a button collects P for press, R for release and C for click, so a full tap reads "PRC" and an
 * empty string means that nothing arrived. The parameterised part arranges ways a button can be
 * out of reach for 0.3 s and runs wait-for and tap-if against each.
 */
#include "platform/runner/ScriptRunner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>

#include "platform/core/Log.h"
#include "platform/core/Engine.h"
#include "platform/debugui/OptionsPanel.h"
#include "tests/platform/ui/UIFixture.h"

using namespace engine;

namespace zan::testing {
namespace {

class ScriptRunnerTest : public UIFixture {
public:
    ScriptRunnerTest() : canvas(MakeCanvas()) {}

    // Runs a script to its end (or failure), at most `maxFrames` frames.
    std::shared_ptr<ScriptRunner> Play(const std::string& text, int maxFrames = 1000) {
        // The name "t.txt" is not opened; it only labels the script, which is why the expected
        // errors begin with "t.txt:1:".
        auto runner = std::make_shared<ScriptRunner>(Script::Parse(text, "t.txt"));
        In().AddSource(runner);
        // When the frames run out the runner comes back neither finished nor failed, so a caller
        // has to check the state it expects.
        for (int i = 0; i < maxFrames && !runner->Finished() && !runner->Failed(); ++i) Frames(1);
        // Taken out so that a second script played in the same test is the only one feeding the
        // pointer.
        In().RemoveSource(runner);
        return runner;
    }
    // Public, like the two names below, because the arrange functions of the Unreachable cases get
    // the fixture from outside and use the three of them.
    SceneObject& canvas;
    using UIFixture::Eng;
    using UIFixture::MakeElement;
};

// The button sits away from the middle, so the runner has to find its place from the name. Two
// taps must give two whole "PRC" groups, which means the first is released before the second
// presses.
TEST_F(ScriptRunnerTest, TapGoesThroughThePointerAtTheButtonsCentre) {
    Button& play = MakeButton("Play", canvas, {100, 200});
    ButtonRecorder rec(play);
    auto r = Play("tap Play\ntap Play\n");
    EXPECT_TRUE(r->Finished()) << r->Error();
    EXPECT_EQ(rec.events, "PRCPRC");
}

// The two causes have different messages, each built as file, line number, the script line itself
// and then the reason.
TEST_F(ScriptRunnerTest, TapFailsWhenNoInteractableButtonIsThere) {
    Button& idle = MakeButton("Idle", canvas);
    idle.SetInteractable(false);
    auto missing = Play("tap Nope\n");
    EXPECT_TRUE(missing->Failed());
    EXPECT_EQ(missing->Error(), "t.txt:1: tap Nope: no active button named 'Nope'");
    auto notInteractable = Play("tap Idle\n");
    EXPECT_EQ(notInteractable->Error(), "t.txt:1: tap Idle: the button is not interactable");
}

// The script must go on after the skipped line: only the second tap-if finds a button, and it
// makes a full tap.
TEST_F(ScriptRunnerTest, TapIfSkipsAMissingButton) {
    ButtonRecorder rec(MakeButton("Ok", canvas));
    auto r = Play("tap-if Maybe\ntap-if Ok\n");
    EXPECT_TRUE(r->Finished()) << r->Error();
    EXPECT_EQ(rec.events, "PRC");
}

TEST_F(ScriptRunnerTest, ATapOnACoveredButtonFails) {
    ButtonRecorder rec(MakeButton("Under", canvas));
    // Made after the button on the same canvas and larger, so it takes the pointer at the button's
    // centre. The button must not record even a press.
    MakeElement("Cover", canvas, {0, 0}, {400, 400}).AddComponent<UIImage>();
    auto r = Play("tap Under\n");
    EXPECT_TRUE(r->Failed());
    EXPECT_NE(r->Error().find("did not reach 'Under', 'Canvas/Cover' is over it"), std::string::npos) << r->Error();
    EXPECT_EQ(rec.events, "");
}

TEST_F(ScriptRunnerTest, WaitPassesFramesAtTheRealClock) {
    double start = Eng().RealTime();
    auto r = Play("wait 0.5\n");
    EXPECT_TRUE(r->Finished());
    // The wait can only end on a frame, so one and a half frames of 1/60 s are allowed.
    EXPECT_NEAR(Eng().RealTime() - start, 0.5, 1.5 / 60);
}

TEST_F(ScriptRunnerTest, WaitForWaitsUntilTheButtonIsReadyOrFails) {
    Button& next = MakeButton("Next", canvas);
    next.Object().SetActive(false);
    // The button comes up at 0.25 s, well inside the limit of 1 s, so the wait has to notice a
    // change made while it is running.
    Eng().After(0.25, [&] { next.Object().SetActive(true); });
    ButtonRecorder rec(next);
    auto ok = Play("wait-for Next 1\ntap Next\n");
    EXPECT_TRUE(ok->Finished()) << ok->Error();
    EXPECT_EQ(rec.events, "PRC");

    double start = Eng().RealTime();
    auto late = Play("wait-for Later 0.5\n");
    EXPECT_TRUE(late->Failed());
    EXPECT_EQ(late->Error(), "t.txt:1: wait-for Later 0.5: 'Later' was not ready within 0.5 s: "
                             "there is no active button of that name");
    EXPECT_NEAR(Eng().RealTime() - start, 0.5, 2.0 / 60);
}

// Ways a shown, interactable button is still out of a finger's reach; each
// one ends after 0.3 s.
struct Unreachable {
    // Names the case in failure output and, with its spaces removed, in the test's name.
    const char* what;
    // Puts the button out of reach and also sets up the end of that state, so the tests themselves
    // need no step per case.
    std::function<void(ScriptRunnerTest&, Button&)> arrange;
};

// GoogleTest finds this by its name and argument type, and prints the case's text in place of the
// raw bytes of the struct.
void PrintTo(const Unreachable& u, std::ostream* os) { *os << u.what; }

class ScriptReadinessTest : public ScriptRunnerTest, public ::testing::WithParamInterface<Unreachable> {};

// Moves its element's anchored position from `from` to `to` in 0.3 s of game time.
struct Slide : Component {
    Vec2 from, to;
    void OnFrame() override {
        // Measured from game time zero, not from when the component was added, so the slide fits
        // only a test that starts it at the beginning of the clock. From x 700 to 0, time 0.15
        // gives t = 0.5 and x 350; from 0.3 s on, t stays 1 and the element rests at `to`.
        const float t = std::min(1.0f, static_cast<float>(Engine::Current().GameTime() / 0.3));
        Object().GetComponent<RectTransform>()->SetAnchoredPosition(from + (to - from) * t);
    }
};

void SlideAnchored(Button& b, Vec2 from, Vec2 to) {
    // Set at once because the component first moves the element in its own OnFrame; until then the
    // button would be at its old place, within reach.
    b.Object().GetComponent<RectTransform>()->SetAnchoredPosition(from);
    Slide& slide = b.Object().AddComponent<Slide>();
    slide.from = from;
    slide.to = to;
}

// The two slides differ in what they prove. An offset of 700 is more than the 540 width of the
// screen, so that button starts outside it; the one from -100 can be seen throughout and is not
// ready only because it still moves.
const Unreachable kUnreachable[] = {
    {"under a screen that is hiding",
     [](ScriptRunnerTest& t, Button&) {
         // Covers the whole 540 by 960 screen and is made after the button, so it lies on top
         // until it is hidden.
         SceneObject& cover = t.MakeElement("Cover", t.canvas, {0, 0}, {540, 960});
         cover.AddComponent<UIImage>();
         t.Eng().After(0.3, [&cover] { cover.SetActive(false); });
     }},
    {"scaled to nothing",
     [](ScriptRunnerTest& t, Button& b) {
         // With no width or height there is no area for a pointer to hit, although the button is
         // still active and interactable.
         b.Object().GetTransform().SetLocalScale({0, 0, 1});
         t.Eng().After(0.3, [&b] { b.Object().GetTransform().SetLocalScale({1, 1, 1}); });
     }},
    {"sliding in from off the screen", [](ScriptRunnerTest&, Button& b) { SlideAnchored(b, {700, 0}, {0, 0}); }},
    {"sliding along inside the screen", [](ScriptRunnerTest&, Button& b) { SlideAnchored(b, {-100, 0}, {0, 0}); }},
};

TEST_P(ScriptReadinessTest, WaitForReturnsOnlyOnceATapAtTheCentreWouldReachTheButton) {
    Button& play = MakeButton("Play", canvas);
    ButtonRecorder rec(play);
    GetParam().arrange(*this, play);
    const double start = Eng().RealTime();
    auto r = Play("wait-for Play 2\ntap Play\n");
    EXPECT_TRUE(r->Finished()) << r->Error();
    EXPECT_EQ(rec.events, "PRC");
    // The tap alone would not prove the wait, since a button sliding inside the screen might be
    // hit on its way. The time shows that wait-for held on to the end of the state; the small
    // allowance is for rounding in the summed frame times.
    EXPECT_GE(Eng().RealTime() - start, 0.3 - 1e-6);
}

TEST_P(ScriptReadinessTest, TapIfDoesNothingWhileATapWouldNotReachTheButton) {
    Button& attack = MakeButton("Attack", canvas);
    ButtonRecorder rec(attack);
    GetParam().arrange(*this, attack);
    // Lets the arrangement take effect and a slide get under way, while staying far below 0.3 s.
    Frames(3);
    auto r = Play("tap-if Attack\n");
    EXPECT_TRUE(r->Finished()) << r->Error();
    EXPECT_EQ(rec.events, "");
    EXPECT_LT(Eng().RealTime(), 0.3) << "the case must still be out of reach when tap-if looks";
}

INSTANTIATE_TEST_SUITE_P(Cases, ScriptReadinessTest, ::testing::ValuesIn(kUnreachable),
                         [](const auto& testCase) {
                             std::string n;
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, so "scaled to nothing" becomes "scaledtonothing". New cases
                             // must still differ once reduced this way.
                             for (const char* c = testCase.param.what; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) n += *c;
                             return n;
                         });

TEST_F(ScriptRunnerTest, WaitForFailsWithWhatKeepsTheButtonOutOfReach) {
    MakeButton("Stuck", canvas);
    // Nothing ever removes this dialog, so the wait has to run out, and its error must name what a
    // tap would hit instead.
    MakeElement("Dialog", canvas, {0, 0}, {540, 960}).AddComponent<UIImage>();
    auto r = Play("wait-for Stuck 0.2\n");
    EXPECT_EQ(r->Error(), "t.txt:1: wait-for Stuck 0.2: 'Stuck' was not ready within 0.2 s: "
                          "a tap at its centre reaches 'Canvas/Dialog'");
}

TEST_F(ScriptRunnerTest, PressHoldsUntilRelease) {
    Button& defend = MakeButton("Defend", canvas);
    ButtonRecorder rec(defend);
    // Played by hand because the button has to be looked at in the middle of the script, which
    // Play does not allow.
    auto held = std::make_shared<ScriptRunner>(Script::Parse("press Defend\nwait 0.5\nrelease Defend\n", "t.txt"));
    In().AddSource(held);
    // At 60 frames a second this is about 0.17 s, inside the wait of 0.5 s. The 40 frames further
    // down bring it to about 0.83 s, past the release.
    Frames(10);
    EXPECT_TRUE(defend.IsPressed());
    EXPECT_EQ(rec.events, "P");
    Frames(40);
    In().RemoveSource(held);
    EXPECT_TRUE(held->Finished()) << held->Error();
    EXPECT_EQ(rec.events, "PRC");

    auto unpaired = Play("release Defend\n");
    EXPECT_EQ(unpaired->Error(), "t.txt:1: release Defend: 'Defend' is not held by a press line");
    // The press is never released here, so the tap on the second line finds the pointer taken and
    // the script fails, even though it is the same button.
    auto tapWhileHeld = Play("press Defend\ntap Defend\n");
    EXPECT_NE(tapWhileHeld->Error().find("the pointer is still held by 'press Defend'"), std::string::npos);
}

TEST_F(ScriptRunnerTest, KeyIsDownForOneFrameAndQuitEndsTheScript) {
    ButtonRecorder rec(MakeButton("Attack", canvas));
    // The key is tied to the button by name, so pressing it shows up in the recorder as an
    // ordinary click.
    UI::MapKey(Key::J, "Attack");
    auto r = Play("key J\nquit\ntap Attack\n");
    EXPECT_TRUE(r->Finished());
    EXPECT_TRUE(r->QuitSeen());
    EXPECT_EQ(rec.events, "PRC") << "the line after quit must not run";
}

TEST_F(ScriptRunnerTest, OptionUsesADebugOptionAsTheOverlayWouldAndFailsOnAnUnknownOne) {
    int runs = 0, speed = 0;
    // The options hold references to `runs` and `speed`, so the container is removed again before
    // these go out of scope.
    DebugOption count = DebugOption::Command("Count", "", 0, [&] { ++runs; });
    DebugOption level;
    level.name = "Speed";
    level.kind = DebugOption::Kind::Int;
    level.getInt = [&] { return speed; };
    level.setInt = [&](int v) { speed = v; };
    const DebugUI::PanelId id = OptionsPanel::AddContainer({count, level});
    auto r = Play("option Count\noption Speed 4\noption Count\noption Nope\noption Count\n");
    OptionsPanel::RemoveContainer(id);
    EXPECT_EQ(runs, 2) << "the line after the failure must not run";
    EXPECT_EQ(speed, 4);
    EXPECT_TRUE(r->Failed());
    EXPECT_EQ(r->Error(), "t.txt:4: option Nope: no debug option 'Nope' takes this use");
}

}  // namespace
}  // namespace zan::testing
