/*
 * Pins down three ways of keeping a single instance: two component bases reached through
 * Instance(), and a component that claims its object's name. Where duplicates are removed they are
 * gone after one frame, so tests hold Ref handles, step a frame and then look at what is left. The
 * records behind this are class-wide, so the fixture resets them before and after each test.
 */
#include "framework/lite/Singleton.h"

#include <gtest/gtest.h>

#include "framework/lite/OnlyOneInstanceOfThisObject.h"
#include "framework/lite/SingletonBehaviour.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "tests/support/TestEngine.h"

using namespace engine;
using namespace Halvorn::Lite::AntiPattern;

namespace {

class Keeper : public SingletonBehaviour<Keeper> {};
class WholeObject : public SingletonBehaviour<WholeObject> {
protected:
    DestroyStrategy MultipleInstanceDestroyStrategy() const override { return DestroyStrategy::SceneObject; }
    // Without persistence the object stays in its own scene, unlike Keeper's, which ends up in the
    // persistent scene.
    bool IsPersistent() const override { return false; }
};
class Finder : public Singleton<Finder> {};

class SingletonTest : public zan::testing::EngineTest {
protected:
    SingletonTest() { Reset(); }
    ~SingletonTest() override { Reset(); }
    static void Reset() {
        Keeper::ResetClassState();
        WholeObject::ResetClassState();
        Finder::ResetClassState();
        OnlyOneInstanceOfThisObject::ForgetAll();
    }
    // A Ref turns false once its object is gone; IsDestroyed covers one that is marked for
    // destruction but not yet removed.
    static bool Alive(const Ref<SceneObject>& o) { return o && !o->IsDestroyed(); }
};

TEST_F(SingletonTest, SingletonBehaviourMakesOneInstanceOnDemandAndDestroysDuplicatesByStrategy) {
    Keeper* k = Keeper::Instance();
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->Object().Name(), "<(anonymous namespace)::Keeper>");
    EXPECT_EQ(k->Object().GetScene(), &Eng().Scenes().PersistentScene());
    EXPECT_EQ(Keeper::Instance(), k);

    SceneObject& other = SceneObject::Create("From a template");
    Keeper& duplicate = other.AddComponent<Keeper>();
    SceneObject& other2 = SceneObject::Create("Whole");
    WholeObject& first = other2.AddComponent<WholeObject>();
    SceneObject& other3 = SceneObject::Create("Whole duplicate");
    other3.AddComponent<WholeObject>();
    // Taken before the frame runs, because plain references dangle once their objects are removed.
    Ref<SceneObject> keptObject(&other), wholeDuplicate(&other3);
    Ref<Keeper> dup(&duplicate);
    Frames(1);
    EXPECT_FALSE(dup) << "Component strategy: only the component goes";
    EXPECT_TRUE(Alive(keptObject));
    EXPECT_FALSE(Alive(wholeDuplicate)) << "SceneObject strategy: the whole object goes";
    EXPECT_EQ(WholeObject::Instance(), &first);
    EXPECT_NE(first.Object().GetScene(), &Eng().Scenes().PersistentScene()) << "not persistent";

    Ref<WholeObject> gone(&first);
    Destroy(&first.Object());
    Frames(1);
    EXPECT_FALSE(gone);
    // A new one is made on demand (its address may be the old one's: compare lives, not pointers).
    WholeObject* remade = WholeObject::Instance();
    ASSERT_NE(remade, nullptr);
    EXPECT_FALSE(remade->IsDestroyed());
    EXPECT_EQ(remade->Object().Name(), "<(anonymous namespace)::WholeObject>");
}

TEST_F(SingletonTest, SingletonBehaviourStopsCreatingOnceTheApplicationQuits) {
    Keeper* k = Keeper::Instance();
    Eng().Quit();
    EXPECT_TRUE(Keeper::ApplicationQuit());
    EXPECT_EQ(Keeper::Instance(), k) << "the live instance is still answered";
    // With the live instance gone, the next call would normally make a new one; after Quit it
    // answers null instead.
    Destroy(&k->Object());
    Eng().Step();  // frames still run their end-of-frame work after a quit
    EXPECT_EQ(Keeper::Instance(), nullptr);
}

TEST_F(SingletonTest, SingletonFindsUsesOrMakesItsInstanceAndStopsAfterADestroy) {
    {
        LogCapture log;
        Finder* made = Finder::Instance();
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->Object().Name(), "~(anonymous namespace)::Finder");
        EXPECT_TRUE(log.Contains("was created with KeepAcrossScenes."));
        EXPECT_EQ(Finder::Instance(), made);
    }
    // Forgets the cached instance but leaves its object in the scene, so the next call has to
    // search and finds it there.
    Finder::ResetClassState();
    {
        LogCapture log;
        Finder* found = Finder::Instance();
        EXPECT_TRUE(log.Contains("[Singleton] Using instance already created: ~(anonymous namespace)::Finder"));
        SceneObject::Create("Second").AddComponent<Finder>();
        // Another reset forces a fresh search, as a cached instance would be returned without
        // noticing the second one.
        Finder::ResetClassState();
        EXPECT_EQ(Finder::Instance(), FindComponents<Finder>().front()) << "with two, the first found";
        EXPECT_TRUE(log.Contains(LogLevel::Error, "there should never be more than 1 singleton!"));
        Destroy(found);  // any instance's end counts as quitting
        Frames(1);
        // The Finder on Second was not destroyed, yet the answer is null: one destruction switches
        // the class off until ResetClassState.
        EXPECT_EQ(Finder::Instance(), nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "already destroyed on application quit. Won't create again"));
    }
}

TEST_F(SingletonTest, OnlyTheFirstObjectOfANameSurvivesEvenAfterItIsGone) {
    auto make = [](const char* name) {
        SceneObject& o = SceneObject::Create(name);
        o.AddComponent<OnlyOneInstanceOfThisObject>();
        return Ref<SceneObject>(&o);
    };
    // Declarators are initialised left to right, so the first Music claims the name before the
    // second arrives.
    Ref<SceneObject> first = make("Music"), second = make("Music"), other = make("Other");
    Frames(1);
    EXPECT_TRUE(Alive(first));
    EXPECT_FALSE(Alive(second));
    EXPECT_TRUE(Alive(other));
    Destroy(first.Get());
    Frames(1);
    // The name stays claimed after its owner's destruction, so a late Music is removed too; the
    // fixture's ForgetAll frees it for other tests.
    Ref<SceneObject> third = make("Music");
    Frames(1);
    EXPECT_FALSE(Alive(third));
}

}  // namespace
