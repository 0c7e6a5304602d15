/*
 * Shows a subject as a plain event source: it passes values to whoever is subscribed at that
 * moment and replays none. Completion, by contrast, is remembered; later values are ignored and a
 * late subscriber is told at once. Pushing from inside a callback queues the value behind the
 * current one, and destroying a subject does not count as completing it.
 */
#include "platform/reactive/Subject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

TEST(SubjectTest, DeliversToCurrentSubscribersOnlyAndKeepsNothing) {
    Subject<int> subject;
    std::vector<std::string> log;
    subject.OnNext(1);  // nobody listens: lost
    auto a = subject.Subscribe([&](int v) { log.push_back("a" + std::to_string(v)); });
    subject.OnNext(2);
    auto b = subject.Subscribe([&](int v) { log.push_back("b" + std::to_string(v)); });
    subject.OnNext(3);
    EXPECT_EQ(log, (std::vector<std::string>{"a2", "a3", "b3"}));
}

TEST(SubjectTest, CompletionReachesCurrentAndLaterSubscribersOnce) {
    Subject<int> subject;
    int values = 0, completions = 0;
    auto a = subject.Subscribe([&](int) { ++values; }, [&] { ++completions; });
    subject.OnCompleted();
    subject.OnCompleted();
    subject.OnNext(1);
    EXPECT_EQ(completions, 1);
    // Its completion callback runs during Subscribe, taking the total from 1 to 2, and nothing
    // stays registered.
    auto late = subject.Subscribe([&](int) { ++values; }, [&] { ++completions; });
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(values, 0);
    EXPECT_TRUE(subject.IsCompleted());
    EXPECT_FALSE(subject.HasObservers());
}

TEST(SubjectTest, NestedPushIsDeliveredInOrder) {
    Subject<int> subject;
    std::vector<int> a, b;
    auto sa = subject.Subscribe([&](int v) {
        a.push_back(v);
        // Were the nested 2 delivered immediately, the second subscriber would record 2 before 1.
        if (v == 1) subject.OnNext(2);
    });
    auto sb = subject.Subscribe([&](int v) { b.push_back(v); });
    subject.OnNext(1);
    EXPECT_EQ(a, (std::vector<int>{1, 2}));
    EXPECT_EQ(b, (std::vector<int>{1, 2}));
}

TEST(SubjectTest, DestroyedSubjectEndsSilently) {
    int completions = 0;
    Subscription s;
    {
        Subject<int> subject;
        s = subject.Subscribe([](int) {}, [&] { ++completions; });
    }
    // The handle outlives its subject, so disposing it must cope with a source that no longer
    // exists.
    s.Dispose();
    EXPECT_EQ(completions, 0);
}

}  // namespace
