#include "platform/runner/ScriptRunner.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "tests/platform/ui/UIFixture.h"

using namespace engine;

namespace zan::testing {
namespace {

class ScriptRunnerTest : public UIFixture {
protected:
    ScriptRunnerTest() : canvas(MakeCanvas()) {}

    // Runs a script to its end (or failure), at most `maxFrames` frames.
    std::shared_ptr<ScriptRunner> Play(const std::string& text, int maxFrames = 1000) {
        auto runner = std::make_shared<ScriptRunner>(Script::Parse(text, "t.txt"));
        In().AddSource(runner);
        for (int i = 0; i < maxFrames && !runner->Finished() && !runner->Failed(); ++i) Frames(1);
        In().RemoveSource(runner);
        return runner;
    }
    SceneObject& canvas;
};

TEST_F(ScriptRunnerTest, TapGoesThroughThePointerAtTheButtonsCentre) {
    Button& play = MakeButton("Play", canvas, {100, 200});
    ButtonRecorder rec(play);
    auto r = Play("tap Play\ntap Play\n");
    EXPECT_TRUE(r->Finished()) << r->Error();
    EXPECT_EQ(rec.events, "PRCPRC");
}

TEST_F(ScriptRunnerTest, TapFailsWhenNoInteractableButtonIsThere) {
    Button& idle = MakeButton("Idle", canvas);
    idle.SetInteractable(false);
    auto missing = Play("tap Nope\n");
    EXPECT_TRUE(missing->Failed());
    EXPECT_EQ(missing->Error(), "t.txt:1: tap Nope: no active button named 'Nope'");
    auto notInteractable = Play("tap Idle\n");
    EXPECT_EQ(notInteractable->Error(), "t.txt:1: tap Idle: the button is not interactable");
}

TEST_F(ScriptRunnerTest, TapIfSkipsAMissingButton) {
    ButtonRecorder rec(MakeButton("Ok", canvas));
    auto r = Play("tap-if Maybe\ntap-if Ok\n");
    EXPECT_TRUE(r->Finished()) << r->Error();
    EXPECT_EQ(rec.events, "PRC");
}

TEST_F(ScriptRunnerTest, ATapOnACoveredButtonFails) {
    ButtonRecorder rec(MakeButton("Under", canvas));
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
    EXPECT_NEAR(Eng().RealTime() - start, 0.5, 1.5 / 60);
}

TEST_F(ScriptRunnerTest, WaitForWaitsUntilTheButtonIsReadyOrFails) {
    Button& next = MakeButton("Next", canvas);
    next.Object().SetActive(false);
    Eng().After(0.25, [&] { next.Object().SetActive(true); });
    ButtonRecorder rec(next);
    auto ok = Play("wait-for Next 1\ntap Next\n");
    EXPECT_TRUE(ok->Finished()) << ok->Error();
    EXPECT_EQ(rec.events, "PRC");

    double start = Eng().RealTime();
    auto late = Play("wait-for Later 0.5\n");
    EXPECT_TRUE(late->Failed());
    EXPECT_EQ(late->Error(), "t.txt:1: wait-for Later 0.5: 'Later' was not active and interactable within 0.5 s");
    EXPECT_NEAR(Eng().RealTime() - start, 0.5, 2.0 / 60);
}

TEST_F(ScriptRunnerTest, PressHoldsUntilRelease) {
    Button& defend = MakeButton("Defend", canvas);
    ButtonRecorder rec(defend);
    auto held = std::make_shared<ScriptRunner>(Script::Parse("press Defend\nwait 0.5\nrelease Defend\n", "t.txt"));
    In().AddSource(held);
    Frames(10);
    EXPECT_TRUE(defend.IsPressed());
    EXPECT_EQ(rec.events, "P");
    Frames(40);
    In().RemoveSource(held);
    EXPECT_TRUE(held->Finished()) << held->Error();
    EXPECT_EQ(rec.events, "PRC");

    auto unpaired = Play("release Defend\n");
    EXPECT_EQ(unpaired->Error(), "t.txt:1: release Defend: 'Defend' is not held by a press line");
    auto tapWhileHeld = Play("press Defend\ntap Defend\n");
    EXPECT_NE(tapWhileHeld->Error().find("the pointer is still held by 'press Defend'"), std::string::npos);
}

TEST_F(ScriptRunnerTest, KeyIsDownForOneFrameAndQuitEndsTheScript) {
    ButtonRecorder rec(MakeButton("Attack", canvas));
    UI::MapKey(Key::J, "Attack");
    auto r = Play("key J\nquit\ntap Attack\n");
    EXPECT_TRUE(r->Finished());
    EXPECT_TRUE(r->QuitSeen());
    EXPECT_EQ(rec.events, "PRC") << "the line after quit must not run";
}

}  // namespace
}  // namespace zan::testing
