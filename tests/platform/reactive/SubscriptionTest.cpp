/*
 * Covers the handle that ends a subscription: its action runs once, whether through Dispose or the
 * destructor, and a move passes that duty on. The engine cases tie a handle to a component, whose
 * teardown then ends it. Destroy takes effect at the end of the frame, so the tests push values
 * before and after stepping one.
 */
#include "platform/reactive/Subscription.h"

#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "platform/reactive/Subject.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

TEST(SubscriptionTest, DisposesOnceWhetherByHandOrByDestructor) {
    int disposed = 0;
    {
        Subscription s([&] { ++disposed; });
        EXPECT_TRUE(s.Active());
        s.Dispose();
        s.Dispose();
        EXPECT_FALSE(s.Active());
    }
    EXPECT_EQ(disposed, 1);
    {
        Subscription s([&] { ++disposed; });
    }
    EXPECT_EQ(disposed, 2);
}

TEST(SubscriptionTest, MoveTransfersAndAssignmentEndsTheOldOne) {
    int a = 0, b = 0;
    Subscription first([&] { ++a; });
    Subscription moved = std::move(first);
    first.Dispose();  // moved-from: nothing to end
    EXPECT_EQ(a, 0);
    // The old action must run as part of the assignment; otherwise the subscription being replaced
    // would be lost without ending.
    moved = Subscription([&] { ++b; });
    EXPECT_EQ(a, 1) << "assigning over a live subscription ends it";
    moved.Dispose();
    EXPECT_EQ(b, 1);
}

class SubscriptionAddToTest : public zan::testing::EngineTest {};

TEST_F(SubscriptionAddToTest, EndsWithTheComponent) {
    Subject<int> subject;
    auto& o = SceneObject::Create("Holder");
    auto& c = o.AddComponent<Component>();
    int got = 0;
    subject.Subscribe([&](int v) { got += v; }).AddTo(c);
    subject.OnNext(1);
    Destroy(&o);
    // Destroy has only marked the object, so this 10 still arrives: 1 + 10 = 11. The 100 sent
    // after the frame must not.
    subject.OnNext(10);
    EXPECT_EQ(got, 11) << "destruction waits for the end of the frame";
    Frames(1);
    subject.OnNext(100);
    EXPECT_EQ(got, 11);
    EXPECT_FALSE(subject.HasObservers());
}

// A component that subscribes while it is being torn down (from OnDestroy)
// must not keep a subscription that nothing would end.
struct LateSubscriber : Component {
    // Both pointers are borrowed from the test and must be set before teardown, because OnDestroy
    // and the callback use them without a check.
    Subject<int>* subject = nullptr;
    int* got = nullptr;

protected:
    // The component is already being torn down when AddTo receives the subscription, so it has to
    // be ended right there instead of being stored for a later teardown.
    void OnDestroy() override { subject->Subscribe([this](int v) { *got += v; }).AddTo(*this); }
};

TEST_F(SubscriptionAddToTest, AddedDuringTeardownEndsAtOnce) {
    Subject<int> subject;
    int got = 0;
    auto& o = SceneObject::Create("Holder");
    auto& c = o.AddComponent<LateSubscriber>();
    c.subject = &subject;
    c.got = &got;
    Destroy(&o);
    Frames(1);
    EXPECT_FALSE(subject.HasObservers());
    subject.OnNext(5);
    EXPECT_EQ(got, 0);
}

}  // namespace
