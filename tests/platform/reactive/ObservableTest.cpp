/*
 * Exercises the stream operators by feeding values from subjects and observable values through a
 * chain into a recorder, then comparing what came out. The first group runs without an engine and
 * covers filtering, counting, early completion and re-subscribing from inside callbacks. The
 * fixture group steps frames and seconds by hand to check operators that wait for a later frame or
 * a clock. The last case shows that those scheduling operators throw when no engine exists.
 */
#include "platform/reactive/Observable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/reactive/ObservableValue.h"
#include "platform/reactive/Subject.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

enum class State { Reload, Intro, Game, Win };

// Collects the values and completions of one stream. The callbacks capture this, so a recorder
// must stay in place and outlive the subscription that Attach returns; the tests declare recorders
// before subscriptions, so that the subscriptions are destroyed first.
template <class T>
struct Recorder {
    std::vector<T> values;
    int completions = 0;
    Subscription Attach(const Observable<T>& o) {
        return o.Subscribe([this](const T& v) { values.push_back(v); }, [this] { ++completions; });
    }
};

TEST(ObservableTest, WhereSelectSkipAndDistinct) {
    Subject<int> s;
    Recorder<int> where, skip, distinct;
    Recorder<std::string> select;
    auto a = where.Attach(s.Where([](int v) { return v % 2 == 0; }));
    auto b = select.Attach(s.Select([](int v) { return "#" + std::to_string(v); }));
    auto c = skip.Attach(s.Skip(2));
    auto d = distinct.Attach(s.DistinctUntilChanged());
    // The repeats are chosen to tell the operators apart: Skip(2) drops 1 and the first 2, while
    // DistinctUntilChanged drops the second 2 and the second 3 but lets the final 2 through, since
    // it compares with the previous value and not with all earlier ones.
    for (int v : {1, 2, 2, 4, 3, 3, 2}) s.OnNext(v);
    s.OnCompleted();
    EXPECT_EQ(where.values, (std::vector<int>{2, 2, 4, 2}));
    EXPECT_EQ(select.values, (std::vector<std::string>{"#1", "#2", "#2", "#4", "#3", "#3", "#2"}));
    EXPECT_EQ(skip.values, (std::vector<int>{2, 4, 3, 3, 2}));
    EXPECT_EQ(distinct.values, (std::vector<int>{1, 2, 4, 3, 2}));
    for (auto* r : {&where, &skip, &distinct}) EXPECT_EQ(r->completions, 1);
    EXPECT_EQ(select.completions, 1);
}

TEST(ObservableTest, FirstTakesOneValueCompletesAndLetsGo) {
    Subject<int> s;
    Recorder<int> first, firstBig;
    auto a = first.Attach(s.First());
    auto b = firstBig.Attach(s.First([](int v) { return v > 10; }));
    s.OnNext(1);
    // The first stream is already done at 1, so 20 serves the predicate version alone, and 30
    // finds nobody listening.
    s.OnNext(20);
    s.OnNext(30);
    EXPECT_EQ(first.values, (std::vector<int>{1}));
    EXPECT_EQ(firstBig.values, (std::vector<int>{20}));
    EXPECT_EQ(first.completions + firstBig.completions, 2);
    EXPECT_FALSE(s.HasObservers()) << "First ends its upstream subscription once it has its value";
}

// An observable value delivers during Subscribe, before the upstream
// subscription exists; First must still let go of it.
TEST(ObservableTest, FirstOnObservableValueMatchingAtOnce) {
    ObservableValue<State> state(State::Intro);
    Recorder<State> r;
    auto sub = r.Attach(state.First([](State s) { return s == State::Intro; }));
    EXPECT_EQ(r.values, (std::vector<State>{State::Intro}));
    EXPECT_EQ(r.completions, 1);
    EXPECT_EQ(state.SubscriberCount(), 0u);
    state.SetValue(State::Game);
    // The predicate would match Intro again, so the size check below proves that the chain is
    // really finished.
    state.SetValue(State::Intro);
    EXPECT_EQ(r.values.size(), 1u);
}

// A view that follows the distinct changes of the global state, and a
// subscriber that re-subscribes for the next step from inside its callback
// (the tutorial's reveal pattern).
TEST(ObservableTest, ChainedFirstSubscriptionsFromInsideCallbacks) {
    ObservableValue<State> state(State::Reload);
    std::vector<std::string> log;
    Subscription step;
    // This chain subscribes before the view does, so "intro" is logged ahead of "view1". The
    // follow-up step subscribes after the view, which puts "win" behind "view3".
    step = state.First([](State s) { return s == State::Intro; }).Subscribe([&](State) {
        log.push_back("intro");
        // Assigning to step ends the subscription whose callback is still running, so the source
        // has to tolerate that. The new First is offered the current value Intro at once, does not
        // match it, and waits for Win.
        step = state.First([](State s) { return s == State::Win; }).Subscribe([&](State) { log.push_back("win"); });
    });
    auto view = state.DistinctUntilChanged().Subscribe([&](State s) { log.push_back("view" + std::to_string(int(s))); });
    state.SetValueAndForceNotify(State::Reload);
    state.SetValue(State::Intro);
    state.SetValue(State::Game);
    state.SetValue(State::Win);
    state.SetValue(State::Intro);
    EXPECT_EQ(log, (std::vector<std::string>{"view0", "intro", "view1", "view2", "view3", "win", "view1"}))
        << "the forced repeat of Reload is filtered; each step's First fires once";
    EXPECT_EQ(state.SubscriberCount(), 1u) << "only the view is left";
}

TEST(ObservableTest, DisposedChainGetsNothingMore) {
    Subject<int> s;
    Recorder<int> r;
    // Skip(0) must pass everything on, so the one value delivered is 1 * 2 = 2. Disposing the end
    // of the chain has to release every stage up to the subject.
    auto sub = r.Attach(s.Where([](int) { return true; }).Select([](int v) { return v * 2; }).Skip(0));
    s.OnNext(1);
    sub.Dispose();
    s.OnNext(2);
    EXPECT_EQ(r.values, (std::vector<int>{2}));
    EXPECT_FALSE(s.HasObservers());
}

TEST(ObservableTest, DescriptionIsReusable) {
    Subject<int> s;
    // Building the chain subscribes to nothing; state such as the Skip count is created per
    // subscription. The first recorder skips 2 and gets 4 and 6, while the second joins after 2,
    // skips 4 and gets 6.
    auto evens = s.Where([](int v) { return v % 2 == 0; }).Skip(1);
    Recorder<int> a, b;
    auto sa = a.Attach(evens);
    s.OnNext(2);
    auto sb = b.Attach(evens);
    s.OnNext(4);
    s.OnNext(6);
    EXPECT_EQ(a.values, (std::vector<int>{4, 6}));
    EXPECT_EQ(b.values, (std::vector<int>{6})) << "each subscription runs its own Skip count";
}

class ObservableEngineTest : public zan::testing::EngineTest {};

TEST_F(ObservableEngineTest, DelayFrameDeliversAtTheStartOfTheNextFrame) {
    ObservableValue<State> state(State::Reload);
    std::vector<long> deliveredAt;
    // Reload -> one frame later -> Intro, as the start-up composition does it.
    auto sub = state.Where([](State s) { return s == State::Reload; }).DelayFrame(1).Subscribe([&](State) {
        deliveredAt.push_back(Eng().FrameCount());
        // Setting the value from the delayed callback notifies the source again, but Where filters
        // Intro out, so no further delivery is scheduled.
        state.SetValue(State::Intro);
    });
    EXPECT_TRUE(deliveredAt.empty());
    EXPECT_EQ(state.Value(), State::Reload);
    Frames(1);
    EXPECT_EQ(deliveredAt, (std::vector<long>{1}));
    EXPECT_EQ(state.Value(), State::Intro);
    state.SetValue(State::Reload);
    EXPECT_EQ(state.Value(), State::Reload);
    Frames(1);
    EXPECT_EQ(deliveredAt, (std::vector<long>{1, 2}));
    EXPECT_EQ(state.Value(), State::Intro);
}

TEST_F(ObservableEngineTest, DelayFrameKeepsOrderAndDropsAfterDispose) {
    Subject<int> s;
    Recorder<int> two, one;
    auto a = two.Attach(s.DelayFrame(2));
    // Without an argument the delay is one frame, as the checks after the first Frames(1) show.
    auto b = one.Attach(s.DelayFrame());
    s.OnNext(1);
    s.OnNext(2);
    // Completion travels through the same delay as the values: it comes before any frame has run,
    // yet must not overtake or discard the 1 and 2 still waiting.
    s.OnCompleted();
    Frames(1);
    EXPECT_EQ(one.values, (std::vector<int>{1, 2}));
    EXPECT_EQ(one.completions, 1);
    EXPECT_TRUE(two.values.empty());
    Frames(1);
    EXPECT_EQ(two.values, (std::vector<int>{1, 2}));

    Subject<int> t;
    Recorder<int> dropped;
    auto c = dropped.Attach(t.DelayFrame());
    t.OnNext(5);
    // The 5 is already waiting for the next frame, so ending the subscription has to cancel
    // pending deliveries too, not just future ones.
    c.Dispose();
    Frames(2);
    EXPECT_TRUE(dropped.values.empty());
}

TEST_F(ObservableEngineTest, TimerRunsOnTheGameClock) {
    Recorder<long> r;
    auto sub = r.Attach(Observable<long>::Timer(1.0));
    Seconds(0.5);
    Eng().SetTimeScale(0);
    Seconds(2.0);
    EXPECT_TRUE(r.values.empty()) << "the game clock stands still at time scale 0";
    Eng().SetTimeScale(1);
    // Game time is now 0.5 + 0.45 = 0.95 seconds, still short of 1.0; the two paused seconds add
    // nothing. The next 0.1 takes it to 1.05, and the timer fires.
    Seconds(0.45);
    EXPECT_TRUE(r.values.empty());
    Seconds(0.1);
    EXPECT_EQ(r.values, (std::vector<long>{0}));
    EXPECT_EQ(r.completions, 1);
    Seconds(2.0);
    EXPECT_EQ(r.values.size(), 1u) << "one-shot";
}

TEST_F(ObservableEngineTest, TimerDisposedBeforeItFiresNeverFires) {
    Recorder<long> r, realClock;
    auto sub = r.Attach(Observable<long>::Timer(0.5));
    auto real = realClock.Attach(Observable<long>::Timer(0.5, ClockKind::Real));
    Eng().SetTimeScale(0);
    Seconds(0.2);
    // The game clock never reached 0.5, so disposal comes before the timer could fire. The real
    // clock has run 0.2 seconds here and passes 0.5 during the next wait.
    sub.Dispose();
    Seconds(1.0);
    EXPECT_TRUE(r.values.empty());
    EXPECT_EQ(realClock.values.size(), 1u) << "the real clock runs while the game is paused";
}

TEST_F(ObservableEngineTest, EveryFrameTicksUntilDisposed) {
    Recorder<long> r;
    // The ticks carry the frame number, starting at 1. Skip drops 1, the predicate rejects 2, and
    // First takes 3 and ends, so frame 4 adds nothing.
    auto sub = r.Attach(Observable<long>::EveryFrame().Skip(1).First([](long f) { return f >= 3; }));
    Recorder<long> all;
    auto every = all.Attach(Observable<long>::EveryFrame());
    Frames(4);
    EXPECT_EQ(all.values, (std::vector<long>{1, 2, 3, 4}));
    EXPECT_EQ(r.values, (std::vector<long>{3}));
    every.Dispose();
    Frames(2);
    EXPECT_EQ(all.values.size(), 4u);
}

TEST(ObservableNoEngineTest, SchedulingWithoutAnEngineIsAClearError) {
    ASSERT_FALSE(Engine::Exists());
    Subject<int> s;
    // Subscribing to a delayed stream needs no engine, because nothing is scheduled until a value
    // arrives; the throw comes from OnNext. A timer schedules on subscription, so there Subscribe
    // itself throws.
    auto sub = s.DelayFrame().Subscribe([](int) {});
    EXPECT_THROW(s.OnNext(1), std::logic_error);
    EXPECT_THROW((void)Observable<long>::Timer(1.0).Subscribe([](long) {}), std::logic_error);
}

}  // namespace
