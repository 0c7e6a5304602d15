/*
 * Checks how the filter turns the current tutorial step into a bool, raises it through
 * FTUEModeChanged and lets it drive bound objects and authored actions. Make attaches the listener
 * before the filter's first frame; Walk then runs that frame and the remaining steps, taking the
 * raised value out of `last` after each one. Tutorial progress is static, so a test that walks it
 * repeatedly relaunches the engine and resets the saved values first.
 */
#include "game/tutorial/FTUEFilter.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "framework/saved/SavedValue.h"
#include "platform/content/Content.h"
#include "platform/content/Template.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "tests/game/tutorial/TutorialTestSupport.h"
#include "tests/support/ScratchContent.h"
#include "tests/support/TestEngine.h"

namespace zan::testing {
namespace {

using Mode = FTUEFilter::TargetMode;

// `last` keeps just the latest value, so two raises within one step would look like one.
class FTUEFilterTest : public EngineTest {
protected:
    // The fields are set straight after the component is added and before any frame runs, so the
    // first evaluation already sees them.
    FTUEFilter& Make(FtueState target, Mode mode, bool invert = false, bool onlyOnMatch = false) {
        auto& o = engine::SceneObject::Create("Filtered");
        auto& f = o.AddComponent<FTUEFilter>();
        f._targetState = target;
        f._stateMode = mode;
        f._invert = invert;
        f._performOnlyOnMatch = onlyOnMatch;
        connection = f.FTUEModeChanged().Add([this](bool v) { last = v; });
        return f;
    }
    // The value raised in each step (none when nothing was raised).
    std::map<FtueState, std::optional<bool>> Walk() {
        std::map<FtueState, std::optional<bool>> out;
        Frames(1);  // the filter's first frame
        // Taking the value out also empties `last`, so a step that raises nothing is recorded as
        // none instead of repeating the step before.
        out[Ftue::State().Value()] = std::exchange(last, std::nullopt);
        WalkAllSteps([&](FtueState s) { out[s] = std::exchange(last, std::nullopt); });
        return out;
    }

    FreshTutorial tutorial;
    std::optional<bool> last;
    engine::ScopedConnection connection;
};

// The range checks below rely on the enum's values rising in the order of the steps.
constexpr int Of(FtueState s) { return static_cast<int>(s); }

TEST_F(FTUEFilterTest, ModesCompareTheStepWithTheTarget) {
    struct Case {
        const char* name;
        FtueState target;
        Mode mode;
        bool invert;
        // true from `firstTrue` to `lastTrue` (inclusive), false elsewhere
        FtueState firstTrue, lastTrue;
    };
    // Inverting the maximum moves the true range to the steps after the target, so it begins at
    // PlayerAttacked. The "none" row begins at the last step and ends at None, which leaves its
    // range empty and expects false in every step.
    const Case cases[] = {
        {"max", FtueState::WaitForAttack, Mode::MaximumStep, false, FtueState::Start, FtueState::WaitForAttack},
        {"max inverted", FtueState::WaitForAttack, Mode::MaximumStep, true, FtueState::PlayerAttacked,
         FtueState::TutorialComplete},
        {"min", FtueState::WaitForDefend, Mode::MininumStep, false, FtueState::WaitForDefend,
         FtueState::TutorialComplete},
        {"exact", FtueState::Summon2, Mode::ExactStep, false, FtueState::Summon2, FtueState::Summon2},
        {"only on step", FtueState::Summon2, Mode::OnlyOnStep, false, FtueState::Summon2, FtueState::Summon2},
        {"none", FtueState::Summon2, Mode::None, false, FtueState::TutorialComplete, FtueState::None},
    };
    for (const Case& c : cases) {
        RestartEngine();  // a fresh launch of a fresh install
        SavedValue<>::Reset();
        // The tutorial has to be connected before the filter is made, and after the saved values
        // are reset, or the row would not begin as a fresh install.
        Ftue::Connect();
        Make(c.target, c.mode, c.invert);
        auto raised = Walk();
        for (auto& [state, value] : raised) {
            // Also guards the dereference of the value below.
            ASSERT_TRUE(value.has_value()) << c.name << " raises in every step, step " << Of(state);
            bool expected = Of(state) >= Of(c.firstTrue) && Of(state) <= Of(c.lastTrue);
            EXPECT_EQ(*value, expected) << c.name << ", step " << Of(state);
        }
        // The loop looks just at steps that were recorded, so a skipped one would go unnoticed
        // without this count: Start plus fifteen moves.
        EXPECT_EQ(raised.size(), 16u);
    }
}

// The single false at PlayerAttacked lets a listener undo what the true at WaitForAttack did; the
// other steps stay silent.
TEST_F(FTUEFilterTest, OnlyOnMatchRaisesTheStepAndOneMismatchAfterIt) {
    Make(FtueState::WaitForAttack, Mode::ExactStep, false, true);
    auto raised = Walk();
    for (auto& [state, value] : raised) {
        if (state == FtueState::WaitForAttack)
            EXPECT_EQ(value, std::optional<bool>(true));
        else if (state == FtueState::PlayerAttacked)
            EXPECT_EQ(value, std::optional<bool>(false));
        else
            EXPECT_EQ(value, std::nullopt) << "step " << Of(state);
    }
}

TEST_F(FTUEFilterTest, DetachesAtCompletionAndDrivesItsAuthoredReactions) {
    auto& shown = engine::SceneObject::Create("Hint");
    auto& f = Make(FtueState::Summon1, Mode::ExactStep);
    // Bound before the first frame, so the evaluation at Start, which is no match, already hides
    // the object.
    f._activate.push_back(&shown);
    Frames(1);
    EXPECT_FALSE(shown.ActiveSelf());
    Ftue::Progress();
    EXPECT_TRUE(shown.ActiveSelf());
    Ftue::Progress();
    EXPECT_FALSE(shown.ActiveSelf());
    EXPECT_TRUE(f.Listening());
    // WaitForUpgrade is the last step before completion, so the filter must still be listening
    // there.
    StepTo(FtueState::WaitForUpgrade);
    EXPECT_TRUE(f.Listening());
    Ftue::Progress();
    EXPECT_FALSE(f.Listening()) << "detached at TutorialComplete";
    EXPECT_FALSE(shown.ActiveSelf());
}

// The filter's event as content binds it (the shipped screens hide the
// Bootcamp button so): the raised value passed on, or matched.
TEST_F(FTUEFilterTest, ItsAuthoredActionsFollowTheRaisedValue) {
    ScratchContent content;
    content.Write("templates/Hint", R"({"name": "Hint"})");
    // "passed" hands the raised value to setActive, so the door follows it both ways. "when": true
    // runs the effect for a raised true alone, so the false at Start creates no hint.
    content.Write("templates/Gate", R"({"name": "Gate", "components": [{"type": "FTUEFilter",
        "_targetState": "Summon1", "_stateMode": "MininumStep",
        "FTUEModeChanged": [{"action": "setActive", "object": "Door", "active": "passed"},
                            {"action": "effect", "template": "templates/Hint", "when": true}]}],
      "children": [{"name": "Door"}]})");
    engine::SceneObject& gate = engine::Content::LoadTemplate("templates/Gate")->Instantiate();
    engine::SceneObject* door = gate.Find("Door");
    // Counts the scene's roots by name, as the effect's template is expected to appear as a root
    // named Hint.
    auto hints = [] {
        int n = 0;
        for (auto& root : engine::Engine::Current().Scenes().ActiveScene().Roots()) n += root->Name() == "Hint";
        return n;
    };
    Frames(1);
    EXPECT_FALSE(door->ActiveSelf()) << "before the step";
    EXPECT_EQ(hints(), 0);
    Ftue::Progress();
    EXPECT_TRUE(door->ActiveSelf());
    EXPECT_EQ(hints(), 1);
    // A path that leads to no object is refused at load, and the error points at the action by its
    // index.
    content.ExpectRefused("FTUEFilter", R"("FTUEModeChanged": [{"action": "setActive", "object": "Nowhere", "active": true}])",
                          "FTUEModeChanged/0/object", "no object at path 'Nowhere'");
}

TEST_F(FTUEFilterTest, WithTheTutorialCompleteAtStartItIsNeverEvaluated) {
    // This leaves the step where it was, so after the Progress below it is still short of
    // WaitForDefend. The filter's true at the end therefore comes from the tutorial being off and
    // not from the step.
    Ftue::MarkFtueComplete();
    auto& f = Make(FtueState::WaitForDefend, Mode::MininumStep);
    Frames(2);
    Ftue::Progress();
    EXPECT_EQ(last, std::nullopt);
    EXPECT_FALSE(f.Listening());
    EXPECT_TRUE(static_cast<bool>(f)) << "with the tutorial off a minimum step counts as reached";
}

}  // namespace
}  // namespace zan::testing
