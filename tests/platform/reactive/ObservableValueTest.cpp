/*
 * Fixes the delivery contract of a value that can be watched: a new subscriber is called with the
 * current value before Subscribe returns, and later with each change. Much of the rest concerns
 * what callbacks may do while a delivery is running: set the value again, subscribe, unsubscribe,
 * throw, or destroy the owner. Nested sets store the value at once but queue its delivery, which
 * keeps the order the same for every subscriber. The final cases show that a read-only view
 * outlives its source with the last value, whereas a plain stream does not keep the source alive.
 */
#include "platform/reactive/ObservableValue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <optional>
#include <string>
#include <vector>

using namespace engine;

namespace {

using Log = std::vector<std::string>;

std::string Entry(const char* who, int v) { return std::string(who) + std::to_string(v); }

TEST(ObservableValueTest, NewSubscriberGetsCurrentValueBeforeSubscribeReturns) {
    ObservableValue<int> value(5);
    Log log;
    auto a = value.Subscribe([&](int v) { log.push_back(Entry("a", v)); });
    EXPECT_EQ(log, (Log{"a5"}));
    value.SetValue(6);
    auto b = value.Subscribe([&](int v) { log.push_back(Entry("b", v)); });
    EXPECT_EQ(log, (Log{"a5", "a6", "b6"})) << "the second subscriber is not told of earlier values";
}

TEST(ObservableValueTest, NotifiesInSubscriptionOrderAndOnlyOnChange) {
    ObservableValue<int> value(0);
    Log log;
    auto a = value.Subscribe([&](int v) { log.push_back(Entry("a", v)); });
    auto b = value.Subscribe([&](int v) { log.push_back(Entry("b", v)); });
    // Drops the "a0" and "b0" entries from the initial calls, so the log holds just what the sets
    // cause.
    log.clear();
    value.SetValue(1);
    // Setting an equal value notifies nobody; the forced variant below delivers the same 1 again
    // to both.
    value.SetValue(1);
    EXPECT_EQ(log, (Log{"a1", "b1"}));
    value.SetValueAndForceNotify(1);
    EXPECT_EQ(log, (Log{"a1", "b1", "a1", "b1"}));
    b.Dispose();
    value = 2;
    EXPECT_EQ(log.back(), "a2");
    EXPECT_EQ(value.SubscriberCount(), 1u);
}

// The tutorial's case: a subscriber reacts to one value by setting the next
// one. Everybody must see both, in order, within the outer call.
TEST(ObservableValueTest, NestedSetIsDeliveredToEveryoneAfterTheCurrentDelivery) {
    ObservableValue<int> value(0);
    Log log;
    auto a = value.Subscribe([&](int v) { log.push_back(Entry("a", v)); });
    auto b = value.Subscribe([&](int v) {
        log.push_back(Entry("b", v));
        if (v == 1) {
            // The set returns with the new value already readable but not yet delivered. c still
            // receives 1 after that, and the round for 2 starts once the round for 1 has reached
            // everyone.
            value.SetValue(2);
            log.push_back("b:set returned, value " + std::to_string(value.Value()));
        }
    });
    auto c = value.Subscribe([&](int v) { log.push_back(Entry("c", v)); });
    log.clear();
    value.SetValue(1);
    EXPECT_EQ(log, (Log{"a1", "b1", "b:set returned, value 2", "c1", "a2", "b2", "c2"}));
    EXPECT_EQ(value.Value(), 2);
}

TEST(ObservableValueTest, ChainOfNestedSetsKeepsEachSubscribersOrder) {
    ObservableValue<int> value(0);
    std::vector<int> a, b;
    auto sa = value.Subscribe([&](int v) {
        a.push_back(v);
        // Each round queues the next: 1 leads to 2, then 3, then 4, where the condition stops the
        // chain. Had the nested set delivered immediately, the second subscriber would have seen 4
        // before 3.
        if (v > 0 && v < 4) value.SetValue(v + 1);
    });
    auto sb = value.Subscribe([&](int v) { b.push_back(v); });
    value.SetValue(1);
    EXPECT_EQ(a, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(b, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(ObservableValueTest, UnsubscribeDuringDelivery) {
    ObservableValue<int> value(0);
    Log log;
    Subscription b;
    // `a` ends itself and `b` while being notified of 1.
    Subscription a;
    // Both handles are declared beforehand because the callback names them. The initial call
    // passes 0, before either handle is assigned, and the condition on 1 keeps it from disposing
    // anything.
    a = value.Subscribe([&](int v) {
        log.push_back(Entry("a", v));
        if (v == 1) {
            a.Dispose();
            b.Dispose();
        }
    });
    b = value.Subscribe([&](int v) { log.push_back(Entry("b", v)); });
    auto c = value.Subscribe([&](int v) { log.push_back(Entry("c", v)); });
    log.clear();
    value.SetValue(1);
    EXPECT_EQ(log, (Log{"a1", "c1"})) << "a disposed observer is not called, even by the delivery in progress";
    value.SetValue(2);
    EXPECT_EQ(log, (Log{"a1", "c1", "c2"}));
}

TEST(ObservableValueTest, SubscribeDuringDeliveryGetsCurrentValueOnceAndThenLaterOnes) {
    ObservableValue<int> value(0);
    Log log;
    Subscription late;
    auto a = value.Subscribe([&](int v) {
        log.push_back(Entry("a", v));
        // The subscription made during the round for 1 gets 1 from Subscribe itself and must not
        // get it again from the round in progress. From then on it comes last in the order, hence
        // "late2" after "b2".
        if (v == 1 && !late.Active()) late = value.Subscribe([&](int w) { log.push_back(Entry("late", w)); });
    });
    auto b = value.Subscribe([&](int v) { log.push_back(Entry("b", v)); });
    log.clear();
    value.SetValue(1);
    EXPECT_EQ(log, (Log{"a1", "late1", "b1"}));
    value.SetValue(2);
    EXPECT_EQ(log, (Log{"a1", "late1", "b1", "a2", "b2", "late2"}));
}

TEST(ObservableValueTest, SubscriberSettingFromItsFirstCallIsNotReentered) {
    ObservableValue<int> value(0);
    std::vector<int> seen;
    int depth = 0, maxDepth = 0;
    auto s = value.Subscribe([&](int v) {
        maxDepth = std::max(maxDepth, ++depth);
        seen.push_back(v);
        // This runs inside Subscribe, during the initial call. The 7 has to wait until the
        // callback returns, so depth never exceeds 1, and it still arrives before Subscribe hands
        // back the subscription.
        if (v == 0) value.SetValue(7);
        --depth;
    });
    EXPECT_EQ(seen, (std::vector<int>{0, 7}));
    EXPECT_EQ(maxDepth, 1);
}

TEST(ObservableValueTest, OwnerDestroyedDuringDeliveryIsSafe) {
    auto value = std::make_unique<ObservableValue<std::string>>("a");
    Log log;
    auto first = value->Subscribe([&](const std::string& v) {
        log.push_back("1:" + v);
        // Destroys the value in the middle of its own delivery. The round must finish from state
        // that does not belong to the destroyed object, so the second subscriber still gets "b".
        if (v == "b") value.reset();
    });
    auto second = value->Subscribe([&](const std::string& v) { log.push_back("2:" + v); });
    value->SetValue("b");
    EXPECT_FALSE(value);
    EXPECT_EQ(log, (Log{"1:a", "2:a", "1:b", "2:b"}));
    first.Dispose();  // after the source is gone: harmless
}

TEST(ObservableValueTest, ThrowingSubscriberLeavesTheValueUsable) {
    ObservableValue<int> value(0);
    std::vector<int> seen;
    auto a = value.Subscribe([&](int v) {
        // The exception leaves SetValue and cuts the round short, so the second subscriber never
        // sees 1, though the value is already stored. The following set must deliver 2 normally,
        // with no delivery state left stuck.
        if (v == 1) throw std::runtime_error("boom");
    });
    auto b = value.Subscribe([&](int v) { seen.push_back(v); });
    EXPECT_THROW(value.SetValue(1), std::runtime_error);
    EXPECT_EQ(value.Value(), 1);
    value.SetValue(2);
    EXPECT_EQ(seen, (std::vector<int>{0, 2}));
}

TEST(ObservableValueTest, ReadOnlyViewReadsAndSubscribes) {
    std::optional<ReadOnlyObservableValue<int>> view;
    std::vector<int> seen;
    Subscription s;
    {
        ObservableValue<int> value(3);
        view = value.ReadOnly();
        s = view->Subscribe([&](int v) { seen.push_back(v); });
        value.SetValue(4);
        EXPECT_EQ(view->Value(), 4);
    }
    // The source is gone here, so the view must hold on to the stored value itself instead of
    // pointing at the destroyed object.
    EXPECT_EQ(view->Value(), 4) << "the view keeps the last value readable";
    EXPECT_EQ(seen, (std::vector<int>{3, 4}));
}

TEST(ObservableValueTest, StreamDoesNotKeepTheValueAlive) {
    std::optional<Observable<int>> stream;
    {
        ObservableValue<int> value(1);
        stream = value.AsObservable();
    }
    int calls = 0;
    // With the source gone there is no current value to hand out, so even the usual initial call
    // does not happen.
    auto s = stream->Subscribe([&](int) { ++calls; });
    EXPECT_EQ(calls, 0);
}

}  // namespace
