// The authored hook action "animatorTrigger": it sets a trigger of the
// Animator on the named object; a binding naming an object without an
// Animator, or a trigger its controller lacks, fails to load.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/content/ContentError.h"
#include "platform/content/HookActions.h"
#include "platform/content/Template.h"
#include "tests/platform/anim/AnimFixture.h"

using namespace engine;

namespace {

// The smallest component that can own an authored hook. Go runs the loaded actions with the
// probe's own object as the owner.
struct TriggerProbe : Component {
    AuthoredHook onGo;
    void Go() {
        HookCall call;
        call.owner = &Object();
        onGo.Run(call);
    }
};

class AnimatorHookActionTest : public zan::testing::AnimTest {
protected:
    AnimatorHookActionTest() {
        // The reader passes the JSON of "OnGo" to HookActions while the template loads, so a bad
        // binding shows up there and not when Go is called. The type must be registered before a
        // template that names it is loaded.
        RegisterComponent<TriggerProbe>("TriggerProbe").Custom("OnGo", [](TriggerProbe& p, const ContentJson& j, ReadContext& ctx) {
            p.onGo = HookActions::Read(j, ctx, {});
        });
    }
    // Takes the actions as a raw JSON array. The template has one child with an Animator and one
    // without, so a case picks its target by name.
    void WriteProbe(const std::string& actions) {
        Write("templates/P.json", R"({"name": "P", "components": [{"type": "TriggerProbe", "OnGo": )" + actions +
                                      R"(}], "children": [{"name": "Model", "components": [{"type": "Animator",
              "_controller": "animators/Monster"}]}, {"name": "Plain"}]})");
        // Every case writes to the same path, and a cached template would hide the new text.
        Content::ClearCache();
    }
};

TEST_F(AnimatorHookActionTest, ItSetsTheTriggerOfTheNamedObjectsAnimator) {
    WriteProbe(R"([{"action": "animatorTrigger", "object": "Model", "trigger": "Attack"}])");
    SceneObject& o = Content::LoadTemplate("templates/P")->Instantiate();
    Animator* animator = o.Find("Model")->GetComponent<Animator>();
    Frames(1);
    EXPECT_FALSE(animator->IsTriggerSet("Attack"));
    o.GetComponent<TriggerProbe>()->Go();
    // Read before another frame runs, because the transition into Attack uses the trigger up.
    EXPECT_TRUE(animator->IsTriggerSet("Attack"));
    Frames(2);
    // Two frames are far less than the 0.5 s the state lasts, so it has not gone back to Idle yet.
    EXPECT_EQ(animator->CurrentStateName(), "Attack");
}

TEST_F(AnimatorHookActionTest, AnObjectWithoutAnAnimatorOrAnUnknownTriggerFailsToLoad) {
    struct Case {
        std::string actions, problem;
    };
    const std::vector<Case> cases = {
        {R"([{"action": "animatorTrigger", "object": "Plain", "trigger": "Attack"}])", "object 'Plain' has no Animator"},
        {R"([{"action": "animatorTrigger", "object": "Model", "trigger": "Dance"}])",
         "the Animator of 'Model' has no trigger 'Dance'"},
        {R"([{"action": "animatorTrigger", "object": "Model", "trigger": "Defense"}])",
         "the Animator of 'Model' has no trigger 'Defense'"},  // a bool, not a trigger
        {R"([{"action": "animatorTrigger", "object": "Model"}])", "missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.actions);
        WriteProbe(c.actions);
        try {
            Content::LoadTemplate("templates/P");
            // Reached only if the load did not throw. The failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << "loaded";
        } catch (const ContentError& e) {
            EXPECT_EQ(e.File(), "templates/P.json");
            // Searching backwards from position 0 can match only at the very start, so this tests
            // for a prefix: the first action in OnGo of the first component. The key that follows
            // is left open.
            EXPECT_EQ(e.JsonPath().rfind("/components/0/OnGo/0/", 0), 0u) << e.JsonPath();
            EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
        }
    }
}

}  // namespace
