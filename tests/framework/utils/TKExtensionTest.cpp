/*
 * Fills component references by searching an object, its children, its parents or the open scenes.
 * Numeric tags show which part was found. Clearing children is checked on both sides of a frame
 * end, since destruction is marked at once but detaches later.
 */
#include "framework/utils/TKExtension.h"

#include <gtest/gtest.h>

#include "platform/core/Transform.h"
#include "tests/support/TestEngine.h"

using engine::Ref;
using engine::SceneObject;

namespace {

struct Part : engine::Component {
    int tag = 0;
};

class TKExtensionTest : public zan::testing::EngineTest {};

TEST_F(TKExtensionTest, EnsureOperationsFillOnlyEmptyOrDestroyedReferences) {
    // Builds Parent (1) / Self (no part) / Off (3, inactive) and On (4). Off comes before On, so a
    // search that ignored activity would return 3.
    auto& parent = SceneObject::Create("Parent");
    parent.AddComponent<Part>().tag = 1;
    auto& self = SceneObject::Create("Self", &parent);
    auto& off = SceneObject::Create("Off", &self);
    off.AddComponent<Part>().tag = 3;
    off.SetActive(false);
    auto& on = SceneObject::Create("On", &self);
    on.AddComponent<Part>().tag = 4;

    Ref<Part> own, child, up, anywhere;
    // Finding nothing leaves the reference empty and is no error.
    TKExtension::EnsureComponent(self, own);
    EXPECT_FALSE(own);
    TKExtension::EnsureComponentInChildren(self, child);
    EXPECT_EQ(child->tag, 4) << "inactive descendants are skipped";
    TKExtension::EnsureComponentInParent(self, up);
    EXPECT_EQ(up->tag, 1);
    TKExtension::EnsureAndFindComponent(self, anywhere);
    EXPECT_EQ(anywhere->tag, 1) << "first active one in the open scenes";

    auto& mine = self.AddComponent<Part>();
    mine.tag = 2;
    // A component may stand in for its object as the starting point.
    TKExtension::EnsureComponent(mine, own);
    EXPECT_EQ(own->tag, 2);
    // A fresh search below Self could not give 1, so that tag proves no search was made.
    TKExtension::EnsureComponentInChildren(self, up);
    EXPECT_EQ(up->tag, 1) << "a live reference is left alone";

    engine::Destroy(&mine);
    // No frame has passed since the destruction, yet the search must already pass over the old
    // part and go on to On.
    TKExtension::EnsureComponentInChildren(self, own);
    EXPECT_EQ(own->tag, 4) << "a destroyed target counts as empty";
}

TEST_F(TKExtensionTest, ClearChildrenDestroysEveryChildAtTheEndOfTheFrame) {
    auto& p = SceneObject::Create("P");
    for (int i = 0; i < 3; ++i) SceneObject::Create("C" + std::to_string(i), &p);
    TKExtension::ClearChildren(p.GetTransform());
    // The children stay attached until the frame ends, so they can still be reached by index.
    EXPECT_EQ(p.ChildCount(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(p.Child(i)->IsDestroyed());
    Frames(1);
    EXPECT_EQ(p.ChildCount(), 0u);
}

}  // namespace
