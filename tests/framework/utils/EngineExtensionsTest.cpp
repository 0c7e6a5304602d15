/*
 * Checks finding or adding a component, and hiding a scene object, on a live scene supplied by the
 * fixture base. Hiding overwrites the parent and position, so unhiding cannot act as its inverse.
 */
#include "framework/utils/EngineExtensions.h"

#include <gtest/gtest.h>

#include "tests/support/TestEngine.h"

using Halvorn::Utils::EngineExtensions;
using engine::SceneObject;

namespace {

struct Thing : engine::Component {};

class EngineExtensionsTest : public zan::testing::EngineTest {};

TEST_F(EngineExtensionsTest, GetOrAddComponentAddsOnlyWhenNoLiveOneExists) {
    auto& o = SceneObject::Create("O");
    Thing& a = EngineExtensions::GetOrAddComponent<Thing>(o);
    EXPECT_EQ(&EngineExtensions::GetOrAddComponent<Thing>(o), &a);
    // Destruction counts at once: no frame runs before the next call, which still must not return
    // this component.
    engine::Destroy(&a);
    Thing& b = EngineExtensions::GetOrAddComponent<Thing>(o);
    EXPECT_NE(&b, &a);
}

TEST_F(EngineExtensionsTest, HideMovesAwayAndDetachesUnhideOnlyClearsTheMark) {
    auto& parent = SceneObject::Create("Parent");
    parent.GetTransform().SetPosition({1, 2, 3});
    auto& o = SceneObject::Create("O", &parent);
    EXPECT_EQ(&EngineExtensions::Hide(o), &o);
    EXPECT_TRUE(o.HiddenInListing());
    EXPECT_EQ(o.Parent(), nullptr);
    // The old parent stood at (1, 2, 3), so exactly 500 on each axis shows that no parent offset
    // remains.
    EXPECT_EQ(o.GetTransform().Position(), (engine::Vec3{500, 500, 500}));
    EngineExtensions::Unhide(o);
    EXPECT_FALSE(o.HiddenInListing());
    EXPECT_EQ(o.Parent(), nullptr);
    EXPECT_EQ(o.GetTransform().Position(), (engine::Vec3{500, 500, 500}));
}

}  // namespace
