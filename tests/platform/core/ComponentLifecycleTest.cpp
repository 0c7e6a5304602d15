/*
 * Pins down when the engine calls a component's hooks, and in what order, as objects are created,
 * switched on and off, destroyed or carried across scene loads. Probe writes each call to a vector
 * owned by the fixture, and comparing the whole vector catches missing, extra and misplaced calls
 * alike. Tests move time on with Frames, so a check before that call shows what happens at once
 * and a check after it shows what waits for the loop.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

// Records every lifecycle call as "name:hook".
struct Probe : Component {
    std::vector<std::string>* log = nullptr;
    std::string tag;
    Probe(std::vector<std::string>* l, std::string t) : log(l), tag(std::move(t)) {}
    void Add(const char* hook) { log->push_back(tag + ":" + hook); }

protected:
    void OnCreate() override { Add("create"); }
    void OnEnable() override { Add("enable"); }
    void OnFirstFrame() override { Add("first"); }
    void OnFrame() override { Add("frame"); }
    void OnLateFrame() override { Add("late"); }
    void OnDisable() override { Add("disable"); }
    void OnDestroy() override { Add("destroy"); }
    void OnApplicationQuit() override { Add("quit"); }
};

// Overrides no hook, so unlike Counter it must not be put on the engine's per-frame list.
struct Quiet : Component {
    int frames = 0;
};

struct Counter : Component {
    int frames = 0;

protected:
    void OnFrame() override { ++frames; }
};

class LifecycleTest : public zan::testing::EngineTest {
protected:
    std::vector<std::string> log;
};

TEST_F(LifecycleTest, ActiveObjectRunsHooksInOrder) {
    auto& o = SceneObject::Create("A");
    o.AddComponent<Probe>(&log, "p");
    // Both hooks have run by the time AddComponent returns; no frame is needed.
    EXPECT_EQ(log, (std::vector<std::string>{"p:create", "p:enable"}));
    Frames(2);
    // OnFirstFrame comes once, just before the first OnFrame; the second frame adds only frame and
    // late.
    EXPECT_EQ(log, (std::vector<std::string>{"p:create", "p:enable", "p:first", "p:frame", "p:late", "p:frame",
                                             "p:late"}));
    log.clear();
    Destroy(&o);
    EXPECT_TRUE(log.empty()) << "destruction waits for the end of the frame";
    Frames(1);
    // An object marked for destruction still gets its full last frame; disable and destroy follow
    // after the late hook.
    EXPECT_EQ(log, (std::vector<std::string>{"p:frame", "p:late", "p:disable", "p:destroy"}));
}

TEST_F(LifecycleTest, InactiveObjectDefersCreateUntilActivated) {
    auto& parent = SceneObject::Create("Parent");
    parent.SetActive(false);
    // The child's own active flag is never touched; the inactive parent alone holds back its
    // creation.
    auto& child = SceneObject::Create("Child", &parent);
    child.AddComponent<Probe>(&log, "c");
    Frames(1);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(child.ActiveInHierarchy());
    parent.SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"c:create", "c:enable"}));
    parent.SetActive(false);
    EXPECT_EQ(log.back(), "c:disable");
    log.clear();
    Destroy(&parent);
    Frames(1);
    // OnDisable already ran when the parent was switched off, so destruction adds only OnDestroy.
    EXPECT_EQ(log, (std::vector<std::string>{"c:destroy"})) << "no second disable";
}

TEST_F(LifecycleTest, DisabledComponentGetsCreateButNoFrames) {
    auto& o = SceneObject::Create("A");
    o.SetActive(false);
    auto& p = o.AddComponent<Probe>(&log, "p");
    // Switched off while the object is inactive, so before OnCreate has run. Activation then
    // creates the component without enabling it, and OnFirstFrame waits until it is enabled.
    p.SetEnabled(false);
    o.SetActive(true);
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"p:create"}));
    p.SetEnabled(true);
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"p:create", "p:enable", "p:first", "p:frame", "p:late"}));
}

TEST_F(LifecycleTest, PerFrameCallsAreOptIn) {
    auto& o = SceneObject::Create("A");
    // Taken before the components are added, so the check measures the increase and not the
    // engine's total.
    const std::size_t before = Eng().EveryFrameComponentCount();
    auto& counter = o.AddComponent<Counter>();
    o.AddComponent<Quiet>();
    Frames(3);
    EXPECT_EQ(counter.frames, 3);
    EXPECT_EQ(Eng().EveryFrameComponentCount(), before + 1) << "only the component that overrides OnFrame";
}

TEST_F(LifecycleTest, ComponentAddedDuringFrameStartsNextFrame) {
    struct Spawner : Component {
        std::vector<std::string>* log;
        explicit Spawner(std::vector<std::string>* l) : log(l) {}
        bool done = false;

    protected:
        void OnFrame() override {
            // Without this guard every frame would add another Probe.
            if (done) return;
            done = true;
            // Adds a component while the engine is calling frame hooks. Create and enable run at
            // once, but the newcomer gets no first, frame or late call until the next frame.
            Object().AddComponent<Probe>(log, "n");
        }
    };
    auto& o = SceneObject::Create("A");
    o.AddComponent<Spawner>(&log);
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"n:create", "n:enable"}));
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"n:create", "n:enable", "n:first", "n:frame", "n:late"}));
}

TEST_F(LifecycleTest, RefsKnowWhenTargetIsGone) {
    auto& o = SceneObject::Create("A");
    auto& c = o.AddComponent<Quiet>();
    Ref<SceneObject> ro(&o);
    Ref<Quiet> rc(&c);
    Destroy(&o);
    EXPECT_TRUE(ro) << "still there until the end of the frame";
    // The object is already flagged as destroyed while references to it still hold; they turn
    // false only when the frame ends. The component's reference goes with its object.
    EXPECT_TRUE(o.IsDestroyed());
    Frames(1);
    EXPECT_FALSE(ro);
    EXPECT_FALSE(rc);
}

TEST_F(LifecycleTest, DestroyAfterDelayUsesGameClock) {
    auto& o = SceneObject::Create("A");
    Ref<SceneObject> r(&o);
    Destroy(&o, 0.5);
    Eng().SetTimeScale(0);
    // Sixty frames are a full second of real time, twice the delay, yet at scale 0 none of it
    // counts.
    Frames(60);
    EXPECT_TRUE(r);
    Eng().SetTimeScale(1);
    Seconds(0.5);
    // One more frame, as the object goes at the end of a frame and not at the moment the delay
    // runs out.
    Frames(1);
    EXPECT_FALSE(r);
}

TEST_F(LifecycleTest, QuitCallsEveryCreatedComponent) {
    auto& o = SceneObject::Create("A");
    o.AddComponent<Probe>(&log, "p");
    // Drops the create and enable entries, so only what Quit itself calls is left. No frame is
    // stepped: the hook runs inside Quit.
    log.clear();
    Eng().Quit();
    EXPECT_EQ(log, (std::vector<std::string>{"p:quit"}));
    EXPECT_TRUE(Eng().QuitRequested());
}

TEST_F(LifecycleTest, KeptObjectsSurviveSingleLoads) {
    // Each entry pairs a scene name with a function that fills the scene; LoadScene takes the
    // position in this list.
    Eng().Scenes().SetBuildList({{"One", [](Scene& s) { s.AddRoot(std::make_unique<SceneObject>("FromOne")); }},
                                 {"Two", [](Scene& s) { s.AddRoot(std::make_unique<SceneObject>("FromTwo")); }}});
    Eng().Scenes().LoadScene(0);
    Frames(1);
    auto& kept = SceneObject::Create("Kept");
    KeepAcrossSceneLoads(kept);
    Ref<SceneObject> fromOne(Eng().Scenes().ActiveScene().FindRoot("FromOne"));
    ASSERT_TRUE(fromOne);
    Eng().Scenes().LoadScene(1);
    Frames(1);
    EXPECT_FALSE(fromOne);
    // Reading through the plain reference is valid only because the object survived the load.
    EXPECT_EQ(kept.Name(), "Kept");
    EXPECT_NE(Eng().Scenes().ActiveScene().FindRoot("FromTwo"), nullptr);
    EXPECT_EQ(Eng().Scenes().FindScene("One"), nullptr);
}

}  // namespace
