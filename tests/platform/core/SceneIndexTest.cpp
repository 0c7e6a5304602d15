// The indexes behind the scene's look-ups: components by class (the type
// index), objects by name, and the revision that tells a cached search it is
// out of date.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>

#include "platform/core/Find.h"
#include "platform/core/ObjectNames.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneRevision.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

// A class whose Component part is not at the start of the object: a cast
// from Component must move the pointer.
struct Payload {
    virtual ~Payload() = default;
    double weight = 1;
};
// On the usual ABIs bases are laid out in the order named, so Payload comes first and the
// Component part sits at an offset. With Component named first, the cast would have no pointer to
// move.
struct Carried : Payload, Component {
    int mark = 7;
};
struct Interface {
    virtual ~Interface() = default;
    virtual int Answer() const = 0;
};
// Interface does not derive from Component, so getting to it from a Component pointer depends on
// the object's real class: a cast sideways, not down.
struct Speaker : Component, Interface {
    int Answer() const override { return 42; }
};
struct Loud : Speaker {};
struct Plain : Component {};

class SceneIndexTest : public zan::testing::EngineTest {};

TEST_F(SceneIndexTest, TheTypeIndexGivesTheSameAnswersAsDynamicCastEveryTime) {
    auto& o = SceneObject::Create("Holder");
    Carried& carried = o.AddComponent<Carried>();
    Loud& loud = o.AddComponent<Loud>();
    Plain& plain = o.AddComponent<Plain>();
    // Twice over: the first question learns the answer, the second reads it.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(o.GetComponent<Carried>(), &carried);
        EXPECT_EQ(o.GetComponent<Carried>()->mark, 7) << "the pointer is moved to the object's start";
        EXPECT_EQ(o.GetComponent<Speaker>(), &loud) << "a derived class is its base";
        EXPECT_EQ(o.GetComponent<Loud>(), &loud);
        // Components are listed in the order added, so [0] is carried and [1] is loud, which has
        // an Interface through Speaker.
        Interface* spoken = detail::ComponentCast<Interface>(o.Components()[1].get());
        ASSERT_NE(spoken, nullptr) << "a cast across to a second base";
        EXPECT_EQ(spoken->Answer(), 42);
        EXPECT_EQ(detail::ComponentCast<Interface>(o.Components()[0].get()), nullptr);
        // Asking for the base class itself counts exactly the three components added above; the
        // object's transform is not among them.
        EXPECT_EQ(o.GetComponents<Component>().size(), 3u);
        EXPECT_EQ(o.GetComponents<Speaker>(), std::vector<Speaker*>{&loud});
        EXPECT_EQ(o.GetComponent<Plain>(), &plain);
    }
    // A second object of the same classes reads the table learnt on the first.
    auto& other = SceneObject::Create("Other");
    Plain& otherPlain = other.AddComponent<Plain>();
    EXPECT_EQ(other.GetComponent<Plain>(), &otherPlain);
    // The table knows Carried from the first object, but this one holds none: what is learnt
    // belongs to the class, not to the object.
    EXPECT_EQ(other.GetComponent<Carried>(), nullptr);

    // No frame runs before the next check, so the look-up itself has to pass over a component that
    // is waiting to be destroyed.
    Destroy(&loud);
    EXPECT_EQ(o.GetComponent<Speaker>(), nullptr) << "a component being destroyed is not found";
}

TEST_F(SceneIndexTest, TheNameIndexFollowsObjectsMadeRenamedAndDestroyed) {
    // Sorted by address, so the comparisons do not depend on the order in which Named gives
    // objects of the same name.
    auto names = [](const std::string& name) {
        std::vector<SceneObject*> v = ObjectNames::Named(name);
        std::sort(v.begin(), v.end());
        return v;
    };
    EXPECT_TRUE(names("Lamp").empty());
    auto& a = SceneObject::Create("Lamp");
    auto& b = SceneObject::Create("Lamp", &a);
    std::vector<SceneObject*> both{&a, &b};
    std::sort(both.begin(), both.end());
    EXPECT_EQ(names("Lamp"), both);

    b.SetName("Torch");
    EXPECT_EQ(names("Lamp"), std::vector<SceneObject*>{&a});
    EXPECT_EQ(names("Torch"), std::vector<SceneObject*>{&b});

    Destroy(&a);  // b goes with its parent
    Frames(1);
    EXPECT_TRUE(names("Lamp").empty());
    EXPECT_TRUE(names("Torch").empty());
}

TEST_F(SceneIndexTest, TheRevisionMovesOnChangesASearchCouldSeeAndNotOnMotion) {
    auto& parent = SceneObject::Create("Parent");
    auto& child = SceneObject::Create("Child", &parent);
    Plain& plain = child.AddComponent<Plain>();
    Frames(1);
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // The order of the rows matters, as each starts from the state the last one left. "Switched
    // on" is a change only after "switched off", and the child must be at the root before its old
    // parent is destroyed, or it would go too and the lines after the loop would use a dead
    // object.
    const Change changes[] = {
        {"made", [] { SceneObject::Create("New"); }},
        {"renamed", [&] { child.SetName("Renamed"); }},
        {"switched off", [&] { child.SetActive(false); }},
        {"switched on", [&] { child.SetActive(true); }},
        {"moved to the root", [&] { child.SetParent(nullptr); }},
        {"component disabled", [&] { plain.SetEnabled(false); }},
        {"component added", [&] { child.AddComponent<Loud>(); }},
        {"destroyed", [&] { Destroy(&parent); }},
    };
    for (const Change& c : changes) {
        // Read afresh for each row, so every change must move the revision by itself. By how much
        // is left open.
        const std::uint64_t before = SceneRevision::Current();
        c.apply();
        EXPECT_NE(SceneRevision::Current(), before) << c.what;
    }
    const std::uint64_t before = SceneRevision::Current();
    child.GetTransform().SetLocalPosition({3, 4, 5});
    child.SetActive(true);  // already on
    child.SetName("Renamed");  // already so
    EXPECT_EQ(SceneRevision::Current(), before) << "moving, or setting what is already set, changes nothing";
}

TEST_F(SceneIndexTest, FindComponentSeesEveryChangeThatMatters) {
    // Asked before any Speaker exists, so a cached search has an empty answer to hold; the same
    // question after the add must not get that one back.
    EXPECT_EQ(FindComponent<Speaker>(), nullptr);
    auto& holder = SceneObject::Create("Holder");
    Speaker& first = holder.AddComponent<Speaker>();
    EXPECT_EQ(FindComponent<Speaker>(), &first);
    holder.SetActive(false);
    EXPECT_EQ(FindComponent<Speaker>(), nullptr) << "an inactive object is not found";
    EXPECT_EQ(FindComponent<Speaker>(true), &first) << "unless asked for";
    holder.SetActive(true);
    auto& earlier = SceneObject::Create("Earlier");
    Loud& second = earlier.AddComponent<Loud>();
    // The vectors are compared in order: holder's component was made first and still comes first,
    // although its object has been switched off and on since.
    EXPECT_EQ(FindComponents<Speaker>(), (std::vector<Speaker*>{&first, &second}));
    Destroy(&holder);
    EXPECT_EQ(FindComponent<Speaker>(), &second) << "one being destroyed is passed over at once";
    Frames(1);
    EXPECT_EQ(FindComponents<Speaker>(), std::vector<Speaker*>{&second});
}

}  // namespace
