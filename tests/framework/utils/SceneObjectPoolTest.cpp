/*
 * Leases scene objects from a pool, returns them and leases again. A lease is a pair of the object
 * and a function that gives it back; giving back deactivates and hides the object and pushes it on
 * a stack that pools with the same template share. The fixture writes the template into a
 * temporary content folder before each test.
 */
#include "framework/utils/SceneObjectPool.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/content/Content.h"
#include "tests/support/TestEngine.h"

using engine::SceneObject;

namespace {

class SceneObjectPoolTest : public zan::testing::EngineTest {
protected:
    zan::testing::TempDir dir;
    SceneObjectPool pool;

    SceneObjectPoolTest() {
        // Set first, because the template below is loaded by a name relative to this root.
        engine::Content::SetRoot(dir.Path());
        std::filesystem::create_directories(std::filesystem::path(dir.Path()) / "templates");
        // The position is not zero, so a leased ball at the local origin shows that leasing resets
        // it.
        std::ofstream(std::filesystem::path(dir.Path()) / "templates/Ball.json") << R"({"name": "Ball", "position": [4, 5, 6]})";
        pool.source = engine::TemplateRef(engine::Content::LoadTemplate("templates/Ball"));
    }
    // The root is shared by the whole program, so it must not keep pointing at this test's folder.
    ~SceneObjectPoolTest() override { engine::Content::SetRoot(""); }
};

TEST_F(SceneObjectPoolTest, ReturnedItemsAreHiddenAndLeasedAgain) {
    auto [ball, giveBack] = pool.Lease();
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->Name(), "Ball");
    EXPECT_TRUE(ball->ActiveSelf());
    EXPECT_EQ(ball->GetTransform().LocalPosition(), (engine::Vec3{0, 0, 0}));

    giveBack();
    EXPECT_FALSE(ball->ActiveSelf());
    EXPECT_TRUE(ball->HiddenInListing());
    EXPECT_EQ(ball->GetTransform().Position(), (engine::Vec3{500, 500, 500}));

    // This lease has to undo the return: the ball is inactive, hidden and 500 out on each axis.
    auto [again, giveBackAgain] = pool.Lease();
    EXPECT_EQ(again, ball);
    EXPECT_TRUE(again->ActiveSelf());
    EXPECT_FALSE(again->HiddenInListing());
    EXPECT_EQ(again->GetTransform().LocalPosition(), (engine::Vec3{0, 0, 0}));
}

TEST_F(SceneObjectPoolTest, SecondReturnIsAnErrorAndDoesNotPushTwice) {
    auto [ball, giveBack] = pool.Lease();
    giveBack();
    try {
        giveBack();
        FAIL() << "expected an error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Item already returned to pool!");
    }
    // Two leases reveal how often the ball was pushed: had it gone on the stack twice, both would
    // hand it out.
    auto first = pool.Lease();
    auto second = pool.Lease();
    EXPECT_EQ(first.first, ball);
    EXPECT_NE(second.first, ball);
}

TEST_F(SceneObjectPoolTest, DestroyedPooledItemsAreSkippedAndStacksAreSharedPerTemplate) {
    auto a = pool.Lease();
    auto b = pool.Lease();
    a.second();
    b.second();  // stack: a, b (b on top)
    // The top item is the one destroyed, so the next lease meets it before it can reach a.
    engine::Destroy(b.first);
    Frames(1);
    SceneObjectPool other;
    // Copying the template reference is all that ties the two pools to one stack.
    other.source = pool.source;
    auto c = other.Lease();
    EXPECT_EQ(c.first, a.first) << "the destroyed b is skipped; the stack is shared";
}

TEST_F(SceneObjectPoolTest, PoolIsAnAuthoredRecordNamingItsTemplate) {
    std::ofstream(std::filesystem::path(dir.Path()) / "Balls.json") << R"({"type": "SceneObjectPool", "source": "templates/Ball"})";
    auto authored = engine::Content::LoadAsset<SceneObjectPool>("Balls");
    ASSERT_TRUE(authored);
    auto [ball, giveBack] = authored->Lease();
    EXPECT_EQ(ball->Name(), "Ball");
    giveBack();
    // The authored pool named its template by text, yet the ball it returned is found through the
    // fixture's pool.
    EXPECT_EQ(pool.Lease().first, ball) << "same template, same stack";
}

}  // namespace
