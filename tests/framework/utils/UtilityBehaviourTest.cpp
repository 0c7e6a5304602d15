/*
 * Builds small object trees and checks how a behaviour's marked fields are filled when its tree
 * enters the active scene. DescribeAutoFind lists the fields with a search direction, and Populate
 * goes through that list again, so tests alter a field and call it once more. Single fields keep a
 * live reference, while list fields are rebuilt. Tags on the targets show which ones were found
 * and in what order.
 */
#include "framework/utils/UtilityBehaviour.h"

#include <gtest/gtest.h>

#include <memory>
#include <cstddef>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "tests/support/TestEngine.h"

using engine::Ref;
using engine::SceneObject;
using Dir = UtilityBehaviour::AutoFind::Direction;

namespace {

struct Target : engine::Component {
    int tag = 0;
};

// Marks one field of each kind per direction.
class Marked : public UtilityBehaviour {
public:
    Ref<Target> self, child, parent, all, keep, probe;
    std::vector<Ref<Target>> selfList, childList, parentList, allList;
    // Passed on as the direction of probe each time the fields are described, so a test can change
    // it between two fills.
    Dir broken = Dir::Self;

protected:
    void DescribeAutoFind(AutoFindFields& f) override {
        f.Field(self, {Dir::Self});
        f.Field(child);  // SelfChild by default
        f.Field(parent, {Dir::SelfParent});
        f.Field(all, {Dir::All});
        f.Field(keep, {Dir::Self});
        f.Field(selfList, {Dir::Self});
        f.Field(childList);
        f.Field(parentList, {Dir::SelfParent});
        f.Field(allList, {Dir::All});
        f.Field(probe, {broken});
    }
};

class Derived : public Marked {
public:
    Ref<Target> extra;

protected:
    void DescribeAutoFind(AutoFindFields& f) override {
        f.Field(extra, {Dir::SelfParent});
        // This override replaces the inherited one, so without this call the fields of Marked
        // would stay empty.
        Marked::DescribeAutoFind(f);
    }
};

class UtilityBehaviourTest : public zan::testing::EngineTest {
protected:
    // Root(t1) / Host(t2, t3, Marked) / Hidden(t4, inactive) / Deep(t5)
    template <class M = Marked, class F = std::nullptr_t>
    M& Build(F before = nullptr) {
        // The tree is put together outside any scene, so no field is filled while it is still
        // incomplete.
        auto root = std::make_unique<SceneObject>("Root");
        tag(root->AddComponent<Target>(), 1);
        auto host = std::make_unique<SceneObject>("Host");
        tag(host->AddComponent<Target>(), 2);
        tag(host->AddComponent<Target>(), 3);
        // The reference stays valid through the moves below, which hand over ownership without
        // relocating the object.
        M& m = host->AddComponent<M>();
        auto hidden = std::make_unique<SceneObject>("Hidden");
        tag(hidden->AddComponent<Target>(), 4);
        hidden->SetActive(false);
        auto deep = std::make_unique<SceneObject>("Deep");
        tag(deep->AddComponent<Target>(), 5);
        hidden->AddChild(std::move(deep));
        host->AddChild(std::move(hidden));
        root->AddChild(std::move(host));
        // Runs before the tree enters the scene, so values set here are present when filling
        // starts. The default nullptr cannot be called, so that case is compiled out.
        if constexpr (!std::is_same_v<F, std::nullptr_t>) before(m);
        // Entering the scene triggers the filling; children attached after this line would be
        // missed by it.
        Eng().Scenes().ActiveScene().AddRoot(std::move(root));
        return m;
    }
    static void tag(Target& t, int n) { t.tag = n; }
    static std::vector<int> Tags(const std::vector<Ref<Target>>& list) {
        std::vector<int> out;
        // An empty reference shows up as -1 and is not followed.
        for (auto& r : list) out.push_back(r ? r->tag : -1);
        return out;
    }
};

TEST_F(UtilityBehaviourTest, CreationFillsMarkedFieldsByDirection) {
    Marked& m = Build();
    EXPECT_EQ(m.self->tag, 2);
    EXPECT_EQ(m.child->tag, 2) << "own component first";
    EXPECT_EQ(m.parent->tag, 2);
    EXPECT_EQ(m.all->tag, 2);
    // Own targets 2 and 3 lead every list. Below the host come 4 and 5, where 5 sits under an
    // inactive object; above it comes 1.
    EXPECT_EQ(Tags(m.selfList), (std::vector<int>{2, 3}));
    EXPECT_EQ(Tags(m.childList), (std::vector<int>{2, 3, 4, 5})) << "inactive descendants included";
    EXPECT_EQ(Tags(m.parentList), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(Tags(m.allList), (std::vector<int>{2, 3, 1, 4, 5})) << "ancestors first, each once";
}

TEST_F(UtilityBehaviourTest, SearchesReachDescendantsAndAncestorsWhenTheObjectHasNone) {
    // A host without a Target of its own.
    auto root = std::make_unique<SceneObject>("Root");
    tag(root->AddComponent<Target>(), 1);
    auto host = std::make_unique<SceneObject>("Host");
    Marked& m = host->AddComponent<Marked>();
    auto kid = std::make_unique<SceneObject>("Kid");
    // Inactive on purpose: the single-field search must find this target all the same.
    kid->SetActive(false);
    tag(kid->AddComponent<Target>(), 7);
    host->AddChild(std::move(kid));
    root->AddChild(std::move(host));
    Eng().Scenes().ActiveScene().AddRoot(std::move(root));
    EXPECT_FALSE(m.self);
    EXPECT_EQ(m.child->tag, 7);
    EXPECT_EQ(m.parent->tag, 1);
    // A single field looks down before up, whereas the list for the same direction places
    // ancestors before descendants.
    EXPECT_EQ(m.all->tag, 7) << "descendants before ancestors";
}

TEST_F(UtilityBehaviourTest, LiveReferenceIsKeptListIsReplaced) {
    auto& elsewhere = SceneObject::Create("Elsewhere").AddComponent<Target>();
    elsewhere.tag = 9;
    Marked& m = Build([&](Marked& mk) {
        // This target lies outside the tree, so tag 9 can only come from the reference set here.
        mk.keep = Ref<Target>(&elsewhere);
        mk.selfList = {Ref<Target>(&elsewhere)};
    });
    EXPECT_EQ(m.keep->tag, 9);
    EXPECT_EQ(Tags(m.selfList), (std::vector<int>{2, 3}));
}

TEST_F(UtilityBehaviourTest, DestroyedReferenceIsLookedUpAgain) {
    Marked& m = Build();
    engine::Destroy(m.self.Get());
    Frames(1);
    m.keep = Ref<Target>();
    m.Populate();
    // Target 2 is gone, so the search settles on the host's second target.
    EXPECT_EQ(m.self->tag, 3);
}

TEST_F(UtilityBehaviourTest, DerivedClassFillsItsOwnAndInheritedFields) {
    Derived& d = Build<Derived>();
    // The search towards the parents begins at the host itself, so it yields 2 and not the root's
    // 1.
    EXPECT_EQ(d.extra->tag, 2);
    EXPECT_EQ(d.self->tag, 2);
    EXPECT_EQ(Tags(d.childList).size(), 4u);
}

TEST_F(UtilityBehaviourTest, UnknownDirectionIsAnOutOfRangeErrorNamingDirection) {
    Marked& m = Build();
    // At creation the direction was still Self, which gave probe a live reference.
    EXPECT_EQ(m.probe->tag, 2);
    m.broken = static_cast<Dir>(7);
    m.Populate();  // a live reference is not looked up, so the direction is not read
    // Emptying the field forces a lookup, and only then is the bad direction read.
    m.probe = Ref<Target>();
    try {
        m.Populate();
        FAIL() << "expected an error";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "direction");
    }
    std::vector<Ref<Target>> list;
    // A list has no live reference to fall back on, so the bad direction throws even on the first
    // call.
    EXPECT_THROW(UtilityBehaviour::SetListField(m, list, static_cast<Dir>(-1)), std::out_of_range);
}

TEST_F(UtilityBehaviourTest, TaskShortcutsRunOnTheComponentItself) {
    Marked& m = Build();
    int steps = 0, done = 0;
    m.BuildFrameCR(2).AddOngoing([&](float) { ++steps; }).Run();
    m.BuildDurationCR(0.02f).AddOnComplete([&](float) { ++done; }).Run();
    m.BuildInfiniteCR().AddCompleteConditions([](float t) { return t > 0.04f; }).AddOnComplete([&](float) { ++done; }).Run();
    // At 60 frames per second five frames last about 0.083 s: enough for two frame steps, for the
    // 0.02 s task and for the endless one to pass 0.04 s.
    Frames(5);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(done, 2);
    // The existing first target is returned; no third one is added to the host.
    EXPECT_EQ(&m.GetOrAddComponent<Target>(), m.self.Get());
}

}  // namespace
