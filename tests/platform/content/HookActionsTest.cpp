// Authored hooks: the engine's action kinds (setActive, effect, call), the
// matching of a hook's bool and its owner's conditions, and the errors of a
// binding that names what does not exist.
#include "platform/content/HookActions.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/content/Content.h"
#include "platform/content/Template.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "tests/support/ScratchContent.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

// A component with two hooks, raised by the test: "OnPoke" passes a bool and
// offers the condition "side", "OnPlain" passes nothing.
struct HookProbe : Component {
    // Filled while the template loads, by the Custom readers below, so running a hook does not go
    // back to the JSON.
    AuthoredHook onPoke, onPlain;
    // The call carries what this one event knows: the owner, the bool, and a value for the
    // condition "side". Actions in the hook are filtered against these when it runs.
    void Poke(bool value, const std::string& side = "left") {
        HookCall call;
        call.owner = &Object();
        call.value = value;
        call.conditions["side"] = side;
        onPoke.Run(call);
    }
    void Plain() {
        HookCall call;
        call.owner = &Object();
        onPlain.Run(call);
    }
};

// What "call" reaches: operations of each kind, one inherited from a base.
struct CounterBase : Component {
    // Appended in the order the operations run, so a test compares order and arguments at once.
    std::vector<std::string> calls;
    void Reset() { calls.push_back("reset"); }
};
struct Counter : CounterBase {
    void Flag(bool on) { calls.push_back(on ? "flag on" : "flag off"); }
    void Add(int n) { calls.push_back("add " + std::to_string(n)); }
    void Scale(float f) { calls.push_back("scale " + std::to_string(f)); }
    void Say(const std::string& text) { calls.push_back("say " + text); }
    // Gives the failure test an exception whose text can be found again in the log.
    void Fail() { throw std::runtime_error("broken on purpose"); }
};

// A shared record whose hook has no object tree to name.
struct SharedRecord {
    AuthoredHook onUse;
};

// The HookSite tells the reader what a hook offers, so a binding that asks for more is refused at
// load time and not when the hook runs. OnPoke declares a bool and the two values "side" may take;
// OnPlain's default site has neither, yet its actions may name objects.
void RegisterHookTestTypes() {
    RegisterComponent<HookProbe>("HookProbe")
        .Custom("OnPoke",
                [](HookProbe& p, const ContentJson& j, ReadContext& ctx) {
                    HookSite site;
                    site.passesBool = true;
                    site.conditions = {{"side", {"left", "right"}}};
                    p.onPoke = HookActions::Read(j, ctx, site);
                })
        .Custom("OnPlain", [](HookProbe& p, const ContentJson& j, ReadContext& ctx) {
            p.onPlain = HookActions::Read(j, ctx, {});
        });
    RegisterComponent<CounterBase>("CounterBase").Operation("Reset", &CounterBase::Reset);
    // Operations are reached from documents by these names. Inherit makes Reset callable through
    // Counter too; the error for an unknown operation lists Counter's own names first, in this
    // order, and then the inherited one.
    RegisterComponent<Counter>("Counter")
        .Inherit<CounterBase>()
        .Operation("Flag", &Counter::Flag)
        .Operation("Add", &Counter::Add)
        .Operation("Scale", &Counter::Scale)
        .Operation("Say", &Counter::Say)
        .Operation("Fail", &Counter::Fail);
    RegisterRecord<SharedRecord>("SharedRecord").Custom("onUse", [](SharedRecord& r, const ContentJson& j, ReadContext& ctx) {
        // Unlike OnPlain's default site, this one does not let actions name objects: a record is
        // loaded apart from any object tree, so a path such as "Lid" would have nothing to start
        // from.
        r.onUse = HookActions::Read(j, ctx, {false, false, {}});
    });
}

class HookActionsTest : public zan::testing::EngineTest {
protected:
    // Puff has to be written before a template that names it is loaded, since a missing effect
    // template fails the load. ScratchContent takes names without ".json", unlike the Write helper
    // of ContentTest.
    HookActionsTest() {
        RegisterHookTestTypes();
        content.Write("templates/Puff", R"({"name": "Puff"})");
    }
    // "templates/T" with a probe on its root (hooks `probe`), a child "Lid"
    // (inactive) and a child "Box" with a Counter, at (3, 0, 0) turned 90
    // degrees; returns the probe of a fresh copy.
    HookProbe& Make(const std::string& probe) {
        // The probe text is spliced in after the "type" key, so it must be one or more complete
        // "name": value pairs, without braces around them or a trailing comma.
        content.Write("templates/T", R"({"name": "T", "components": [{"type": "HookProbe", )" + probe +
                                         R"(}], "children": [{"name": "Lid", "active": false},
               {"name": "Box", "position": [3, 0, 0], "rotation": [0, 90, 0], "components": [{"type": "Counter"}]}]})");
        SceneObject& o = Content::LoadTemplate("templates/T")->Instantiate();
        return *o.GetComponent<HookProbe>();
    }
    Counter& BoxOf(HookProbe& p) { return *p.Object().Find("Box")->GetComponent<Counter>(); }
    // Searches the top level of the active scene, so a copy parented under another object would
    // not be found. Destroyed roots that are still listed are left out.
    static std::vector<SceneObject*> Roots(const std::string& name) {
        std::vector<SceneObject*> out;
        for (auto& root : Engine::Current().Scenes().ActiveScene().Roots())
            if (!root->IsDestroyed() && root->Name() == name) out.push_back(root.get());
        return out;
    }
    static int CountRoots(const std::string& name) { return static_cast<int>(Roots(name).size()); }

    zan::testing::ScratchContent content;
};

// The starting states make the changes visible: Lid begins inactive and Box active. "passed"
// follows the bool of the call both ways, while OnPlain has none to pass and uses the fixed false.
TEST_F(HookActionsTest, SetActiveTakesAFixedValueOrThePassedOne) {
    HookProbe& p = Make(R"("OnPoke": [{"action": "setActive", "object": "Lid", "active": "passed"}],
                          "OnPlain": [{"action": "setActive", "object": "Box", "active": false}])");
    SceneObject* lid = p.Object().Find("Lid");
    p.Poke(true);
    EXPECT_TRUE(lid->ActiveSelf());
    p.Poke(false);
    EXPECT_FALSE(lid->ActiveSelf());
    p.Plain();
    EXPECT_FALSE(p.Object().Find("Box")->ActiveSelf());
}

// An action without "when" or "side" runs on each poke, and one with both needs both to match. So
// (true, left) gives "any" and "true", (false, right) gives "any" and "right", and (false, left)
// gives "any" and "false left": six calls, in the authored order within each poke.
TEST_F(HookActionsTest, WhenAndConditionsChooseTheActionsThatRun) {
    HookProbe& p = Make(R"("OnPoke": [
        {"action": "call", "object": "Box", "component": "Counter", "operation": "Say", "value": "any"},
        {"action": "call", "object": "Box", "component": "Counter", "operation": "Say", "value": "true", "when": true},
        {"action": "call", "object": "Box", "component": "Counter", "operation": "Say", "value": "right", "side": "right"},
        {"action": "call", "object": "Box", "component": "Counter", "operation": "Say", "value": "false left",
         "when": false, "side": "left"}])");
    p.Poke(true, "left");
    p.Poke(false, "right");
    p.Poke(false, "left");
    EXPECT_EQ(BoxOf(p).calls, (std::vector<std::string>{"say any", "say true", "say any", "say right", "say any",
                                                          "say false left"}));
}

TEST_F(HookActionsTest, AnEffectIsACopyOfItsTemplateAtTheNamedObjectOrTheOwner) {
    HookProbe& p = Make(R"("OnPlain": [{"action": "effect", "template": "templates/Puff", "at": "Box"},
                                       {"action": "effect", "template": "templates/Puff"}])");
    // Moved after loading and before the hook runs, so the effects must take the objects' places
    // at that moment. Box sits at (3, 0, 0) under the owner, which puts the first puff at (3, 5,
    // 0) and the second, without "at", at the owner's (0, 5, 0).
    p.Object().GetTransform().SetPosition({0, 5, 0});
    p.Plain();
    const std::vector<SceneObject*> puffs = Roots("Puff");
    ASSERT_EQ(puffs.size(), 2u) << "free-standing copies, not children of the owner";
    const Vec3 at = puffs[0]->GetTransform().Position();
    EXPECT_NEAR(at.x, 3, 1e-5);
    EXPECT_NEAR(at.y, 5, 1e-5);
    // Turning the same unit vector by both rotations compares where they point, without depending
    // on the sign of a quaternion, as q and -q are the same rotation.
    const Vec3 turned = puffs[0]->GetTransform().Rotation() * Vec3{1, 0, 0};
    const Vec3 box = p.Object().Find("Box")->GetTransform().Rotation() * Vec3{1, 0, 0};
    EXPECT_NEAR(turned.x, box.x, 1e-5);
    EXPECT_NEAR(turned.z, box.z, 1e-5);
    EXPECT_NEAR(puffs[1]->GetTransform().Position().y, 5, 1e-5);
}

// The authored value is turned into the operation's parameter type: "passed" takes the poke's
// bool, -3 an int and 0.5 a float, which std::to_string prints with six decimals. The last two
// actions reach the same object, once as Counter with its inherited operation and once by the base
// type, hence two resets.
TEST_F(HookActionsTest, CallReachesTheOperationsTheRegistryExposesWithTheirValues) {
    HookProbe& p = Make(R"("OnPoke": [
        {"action": "call", "object": "Box", "component": "Counter", "operation": "Flag", "value": "passed"},
        {"action": "call", "object": "Box", "component": "Counter", "operation": "Add", "value": -3},
        {"action": "call", "object": "Box", "component": "Counter", "operation": "Scale", "value": 0.5},
        {"action": "call", "object": "Box", "component": "Counter", "operation": "Reset"},
        {"action": "call", "object": "Box", "component": "CounterBase", "operation": "Reset"}])");
    p.Poke(false);
    EXPECT_EQ(BoxOf(p).calls,
              (std::vector<std::string>{"flag off", "add -3", "scale 0.500000", "reset", "reset"}));
}

TEST_F(HookActionsTest, AFailingActionIsLoggedAndTheNextRuns) {
    HookProbe& p = Make(R"("OnPlain": [
        {"action": "call", "object": "Box", "component": "Counter", "operation": "Fail"},
        {"action": "setActive", "object": "Lid", "active": true}])");
    // Must exist before the hook runs to catch what it logs.
    LogCapture log;
    p.Plain();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Hook action 'call' failed: broken on purpose"));
    EXPECT_TRUE(p.Object().Find("Lid")->ActiveSelf());
}

// The paths are resolved at load, when Lid still exists, so its removal shows up only when the
// hook runs. The effect is then dropped: an "at" that is gone does not fall back to the owner, as
// leaving "at" out would.
TEST_F(HookActionsTest, ARemovedObjectIsSkipped) {
    HookProbe& p = Make(R"("OnPlain": [{"action": "setActive", "object": "Lid", "active": true},
                                       {"action": "effect", "template": "templates/Puff", "at": "Lid"}])");
    Destroy(p.Object().Find("Lid"));
    // Gives the removal a frame to take effect before the hook runs.
    Frames(1);
    p.Plain();
    EXPECT_EQ(CountRoots("Puff"), 0);
}

// Each binding that names what does not exist fails to load, naming the
// file and the field.
TEST_F(HookActionsTest, UnknownActionsArgumentsObjectsAndOperationsFailToLoad) {
    struct Case {
        std::string hooks, field, problem;
    };
    // The number in the field path is the action's place in the hook, from 0. "passed" and "when"
    // are refused on OnPlain because it passes no bool, whereas "side" is tried on OnPoke, which
    // declares it, with a value outside its list. The path "." names the object holding the probe,
    // T, which has no Counter. A value must fit the operation: 1.5 is refused for Add's int, any
    // value for Reset, and a missing one for Say.
    const std::vector<Case> cases = {
        {R"("OnPlain": [{"action": "explode"}])", "OnPlain/0/action",
         "unknown action 'explode' (known: call, effect, setActive)"},
        {R"("OnPlain": [{"object": "Lid"}])", "OnPlain/0/action", "missing: every action names its kind"},
        {R"("OnPlain": {"action": "effect"})", "OnPlain", "expected a list of actions"},
        {R"("OnPlain": [{"action": "setActive", "object": "Lid", "active": true, "colour": "red"}])",
         "OnPlain/0/colour", "unknown argument of this action"},
        {R"("OnPlain": [{"action": "setActive", "object": "Attic", "active": true}])", "OnPlain/0/object",
         "no object at path 'Attic'"},
        {R"("OnPlain": [{"action": "setActive", "active": true}])", "OnPlain/0/object", "missing"},
        {R"("OnPlain": [{"action": "setActive", "object": "Lid", "active": "passed"}])", "OnPlain/0/active",
         "this hook passes no value"},
        {R"("OnPlain": [{"action": "setActive", "object": "Lid", "active": true, "when": true}])", "OnPlain/0/when",
         "this hook passes no value to match"},
        {R"("OnPoke": [{"action": "setActive", "object": "Lid", "active": true, "side": "up"}])", "OnPoke/0/side",
         "expected one of: left, right"},
        {R"("OnPlain": [{"action": "effect", "template": "templates/Nothing"}])", "OnPlain/0/template",
         "templates/Nothing"},
        {R"("OnPlain": [{"action": "call", "object": "Box", "component": "Gizmo", "operation": "Add"}])",
         "OnPlain/0/component", "'Gizmo' is no registered component type"},
        {R"("OnPlain": [{"action": "call", "object": "Box", "component": "Counter", "operation": "Jump"}])",
         "OnPlain/0/operation", "Counter has no operation 'Jump' (known: Flag, Add, Scale, Say, Fail, Reset)"},
        {R"("OnPlain": [{"action": "call", "object": ".", "component": "Counter", "operation": "Add", "value": 1}])",
         "OnPlain/0/object", "object 'T' has no Counter"},
        {R"("OnPlain": [{"action": "call", "object": "Box", "component": "Counter", "operation": "Reset", "value": 1}])",
         "OnPlain/0/value", "Counter.Reset takes no value"},
        {R"("OnPlain": [{"action": "call", "object": "Box", "component": "Counter", "operation": "Add", "value": 1.5}])",
         "OnPlain/0/value", "expected a whole number"},
        {R"("OnPlain": [{"action": "call", "object": "Box", "component": "Counter", "operation": "Say"}])",
         "OnPlain/0/value", "missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hooks);
        content.ExpectRefused("HookProbe", c.hooks, c.field, c.problem);
    }
}

TEST_F(HookActionsTest, AHookOfASharedRecordNamesNoObjects) {
    content.Write("tuning/R", R"({"type": "SharedRecord", "onUse": [{"action": "setActive", "object": "Lid", "active": true}]})");
    try {
        Content::LoadAsset<SharedRecord>("tuning/R");
        // Does not end the test, so the second half is still checked if the record loads.
        ADD_FAILURE() << "loaded";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.File(), "tuning/R.json");
        EXPECT_EQ(e.JsonPath(), "/onUse/0/object");
        EXPECT_NE(std::string(e.what()).find("this hook cannot name objects"), std::string::npos) << e.what();
    }
    // Written over the refused document under the same name, so the next load has to read the new
    // text. An effect without "at" names no object and is therefore allowed in a record.
    content.Write("tuning/R", R"({"type": "SharedRecord", "onUse": [{"action": "effect", "template": "templates/Puff"}]})");
    auto record = Content::LoadAsset<SharedRecord>("tuning/R");
    auto& owner = SceneObject::Create("Owner");
    owner.GetTransform().SetPosition({7, 0, 0});
    HookCall call;
    call.owner = &owner;
    // The owner arrives with the call, not with the record, so one loaded record can serve several
    // owners; here the puff appears at x 7.
    record->onUse.Run(call);
    ASSERT_EQ(Roots("Puff").size(), 1u);
    EXPECT_NEAR(Roots("Puff")[0]->GetTransform().Position().x, 7, 1e-5) << "at the owner";
    // A default HookCall has no owner. The effect is skipped without a failure, and the count
    // stays at the 1 puff from the run before.
    record->onUse.Run({});
    EXPECT_EQ(Roots("Puff").size(), 1u) << "no owner: nowhere to show it";
}

}  // namespace
