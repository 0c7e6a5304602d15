/*
 * Pins down how a bag of subscriptions ends what it holds: in the order added, once each, and at
 * once for whatever is added after Dispose. Clear also ends the contents but leaves the bag
 * accepting more, and moving a bag hands its duty to the new owner. The engine case gives a whole
 * bag to a component, so that subscriptions to two subjects end together with it.
 */
#include "platform/reactive/CompositeDisposable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/reactive/Subject.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

TEST(CompositeDisposableTest, DisposesInOrderAndStaysDisposed) {
    std::vector<std::string> log;
    CompositeDisposable bag;
    bag.Add(Subscription([&] { log.push_back("a"); }));
    Subscription([&] { log.push_back("b"); }).AddTo(bag);
    EXPECT_EQ(bag.Count(), 2u);
    bag.Dispose();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    bag.Add(Subscription([&] { log.push_back("late"); }));
    EXPECT_EQ(log.back(), "late") << "adding to a disposed bag ends the subscription at once";
    EXPECT_EQ(bag.Count(), 0u);
}

TEST(CompositeDisposableTest, ClearKeepsTheBagUsable) {
    int ended = 0;
    CompositeDisposable bag;
    bag.Add(Subscription([&] { ++ended; }));
    bag.Clear();
    EXPECT_EQ(ended, 1);
    bag.Add(Subscription([&] { ++ended; }));
    EXPECT_EQ(ended, 1);
    {
        // The inner scope makes the new owner die first, so the count must go from 1 to 2 here,
        // without waiting for bag.
        CompositeDisposable moved = std::move(bag);
    }
    EXPECT_EQ(ended, 2) << "the bag's destructor (after a move) ends what it holds, once";
}

TEST(CompositeDisposableTest, DisposalThatAddsToTheBagDoesNotLoop) {
    CompositeDisposable bag;
    int ended = 0;
    bag.Add(Subscription([&] {
        ++ended;
        // This Add runs while Dispose is under way; the new subscription must be ended too by the
        // time Dispose returns, hence the count of 2.
        bag.Add(Subscription([&] { ++ended; }));
    }));
    bag.Dispose();
    EXPECT_EQ(ended, 2);
}

class CompositeAddToTest : public zan::testing::EngineTest {};

TEST_F(CompositeAddToTest, EndsWithTheComponent) {
    Subject<int> a, b;
    int got = 0;
    CompositeDisposable bag;
    bag.Add(a.Subscribe([&](int v) { got += v; }));
    bag.Add(b.Subscribe([&](int v) { got += v; }));
    auto& o = SceneObject::Create("Holder");
    std::move(bag).AddTo(o.AddComponent<Component>());
    Destroy(&o);
    Frames(1);
    a.OnNext(1);
    b.OnNext(1);
    EXPECT_EQ(got, 0);
    EXPECT_FALSE(a.HasObservers());
    EXPECT_FALSE(b.HasObservers());
}

}  // namespace
