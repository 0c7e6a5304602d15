#pragma once
// Observable<T>: a copyable description of a stream of values. Nothing runs
// until Subscribe; each Subscribe starts its own run of the operator chain
// (a Timer subscribed twice is two timers).
//
// Contract for every stream: OnNext any number of times, then at most one
// OnCompleted, then nothing. Delivery is synchronous on the main thread,
// except where an operator says otherwise (DelayFrame, Timer, EveryFrame run
// from the engine's frame loop). After its Subscription is disposed an
// observer gets no further calls, even from a delivery already in progress.
//
//     auto sub = state.AsObservable()
//                    .Where([](GameState s) { return s == GameState::Reload; })
//                    .DelayFrame(1)
//                    .Subscribe([this](GameState) { SetState(GameState::Intro); });
//     std::move(sub).AddTo(*this);
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/core/Time.h"
#include "platform/reactive/Subscription.h"

namespace engine {

namespace detail {

// The observer end of one subscription. `stopped` turns true on completion or
// disposal; calls after that are dropped.
template <class T>
struct Sink {
    std::function<void(const T&)> onNext;
    std::function<void()> onCompleted;
    bool stopped = false;

    void Next(const T& v) {
        if (!stopped && onNext) onNext(v);
    }
    void Complete() {
        if (stopped) return;
        stopped = true;
        if (onCompleted) onCompleted();
    }
};

// Engine scheduling, kept out of this header (implemented in Observable.cpp).
// Each returns a Subscription that cancels what it scheduled; cancelling
// after the engine is gone does nothing. Without an engine they throw
// std::logic_error.
void PostNextFrame(std::function<void()> fn);
Subscription ScheduleAfter(double seconds, ClockKind clock, std::function<void()> fn);
Subscription ScheduleEveryFrame(std::function<void(long frame)> fn);

}  // namespace detail

template <class T>
class Observable {
public:
    using ValueType = T;
    using SinkPtr = std::shared_ptr<detail::Sink<T>>;
    using SubscribeFn = std::function<Subscription(const SinkPtr&)>;

    // A stream from a function that connects a sink and returns what ends
    // that connection. The sink may be called before the function returns.
    explicit Observable(SubscribeFn subscribe) : _subscribe(std::move(subscribe)) {}

    [[nodiscard]] Subscription Subscribe(std::function<void(const T&)> onNext,
                                         std::function<void()> onCompleted = {}) const {
        auto sink = std::make_shared<detail::Sink<T>>();
        sink->onNext = std::move(onNext);
        sink->onCompleted = std::move(onCompleted);
        auto up = std::make_shared<Subscription>(SubscribeSink(sink));
        return Subscription([sink, up] {
            sink->stopped = true;
            up->Dispose();
        });
    }

    // Low-level: connect an existing sink (used by the operators).
    Subscription SubscribeSink(const SinkPtr& sink) const { return _subscribe(sink); }

    // ---------------------------------------------------------- operators

    // Passes on the values for which `predicate` holds.
    Observable Where(std::function<bool(const T&)> predicate) const {
        auto src = *this;
        return Observable([src, predicate](const SinkPtr& down) {
            return src.SubscribeSink(Relay(down, [down, predicate](const T& v) {
                if (predicate(v)) down->Next(v);
            }));
        });
    }

    // Passes on fn(value) for each value.
    template <class F>
    auto Select(F fn) const -> Observable<std::decay_t<std::invoke_result_t<F&, const T&>>> {
        using U = std::decay_t<std::invoke_result_t<F&, const T&>>;
        auto src = *this;
        return Observable<U>([src, fn](const std::shared_ptr<detail::Sink<U>>& down) {
            auto mid = std::make_shared<detail::Sink<T>>();
            mid->onNext = [down, fn](const T& v) mutable { down->Next(fn(v)); };
            mid->onCompleted = [down] { down->Complete(); };
            return src.SubscribeSink(mid);
        });
    }

    // Passes on the first value (of those for which `predicate` holds), then
    // completes and ends its upstream subscription.
    Observable First(std::function<bool(const T&)> predicate = {}) const {
        auto src = *this;
        return Observable([src, predicate](const SinkPtr& down) {
            struct State {
                Subscription up;
                bool done = false;
            };
            auto state = std::make_shared<State>();
            std::weak_ptr<State> weak = state;
            auto mid = std::make_shared<detail::Sink<T>>();
            mid->onNext = [down, predicate, weak](const T& v) {
                auto s = weak.lock();
                if (!s || s->done || (predicate && !predicate(v))) return;
                s->done = true;
                down->Next(v);
                down->Complete();
                s->up.Dispose();
            };
            mid->onCompleted = [down] { down->Complete(); };
            state->up = src.SubscribeSink(mid);
            if (state->done) state->up.Dispose();  // the first value came during Subscribe
            return Subscription([state, mid] {
                mid->stopped = true;
                state->up.Dispose();
            });
        });
    }

    // Drops a value equal (==) to the one passed on before it.
    Observable DistinctUntilChanged() const {
        auto src = *this;
        return Observable([src](const SinkPtr& down) {
            auto last = std::make_shared<std::optional<T>>();
            return src.SubscribeSink(Relay(down, [down, last](const T& v) {
                if (*last && **last == v) return;
                *last = v;
                down->Next(v);
            }));
        });
    }

    // Drops the first `count` values.
    Observable Skip(int count) const {
        auto src = *this;
        return Observable([src, count](const SinkPtr& down) {
            auto seen = std::make_shared<int>(0);
            return src.SubscribeSink(Relay(down, [down, seen, count](const T& v) {
                if ((*seen)++ < count) return;
                down->Next(v);
            }));
        });
    }

    // Delivers each value (and the completion) at the start of the frame
    // `frames` frames later (step 2 of the engine's frame), in the order they
    // came. A value still waiting when the subscription is disposed is dropped.
    Observable DelayFrame(int frames = 1) const {
        auto src = *this;
        if (frames < 1) frames = 1;
        return Observable([src, frames](const SinkPtr& down) {
            auto mid = std::make_shared<detail::Sink<T>>();
            mid->onNext = [down, frames](const T& v) {
                Later(frames, [down, v] { down->Next(v); });
            };
            mid->onCompleted = [down, frames] { Later(frames, [down] { down->Complete(); }); };
            return src.SubscribeSink(mid);
        });
    }

    // ------------------------------------------------------------ sources

    // One value (0) after `seconds` on the given clock (game clock by
    // default: it stands still while the time scale is 0), then completes.
    static Observable<long> Timer(double seconds, ClockKind clock = ClockKind::Game) {
        return Observable<long>([seconds, clock](const std::shared_ptr<detail::Sink<long>>& down) {
            return detail::ScheduleAfter(seconds, clock, [down] {
                down->Next(0L);
                down->Complete();
            });
        });
    }

    // The engine's frame count at the start of every frame, beginning with
    // the next frame. Never completes.
    static Observable<long> EveryFrame() {
        return Observable<long>([](const std::shared_ptr<detail::Sink<long>>& down) {
            return detail::ScheduleEveryFrame([down](long frame) { down->Next(frame); });
        });
    }

private:
    // A sink that forwards completion and handles values with `onNext`.
    static SinkPtr Relay(const SinkPtr& down, std::function<void(const T&)> onNext) {
        auto mid = std::make_shared<detail::Sink<T>>();
        mid->onNext = std::move(onNext);
        mid->onCompleted = [down] { down->Complete(); };
        return mid;
    }

    static void Later(int frames, std::function<void()> fn) {
        if (frames <= 1) {
            detail::PostNextFrame(std::move(fn));
            return;
        }
        detail::PostNextFrame([frames, fn = std::move(fn)]() mutable { Later(frames - 1, std::move(fn)); });
    }

    SubscribeFn _subscribe;
};

namespace detail {

// Gives a source type (Subject, ObservableValue, ...) the operators of
// Observable, through its AsObservable().
template <class Derived, class T>
class StreamOps {
public:
    [[nodiscard]] Subscription Subscribe(std::function<void(const T&)> onNext,
                                         std::function<void()> onCompleted = {}) const {
        return Self().Subscribe(std::move(onNext), std::move(onCompleted));
    }
    Observable<T> Where(std::function<bool(const T&)> predicate) const { return Self().Where(std::move(predicate)); }
    template <class F>
    auto Select(F fn) const {
        return Self().Select(std::move(fn));
    }
    Observable<T> First(std::function<bool(const T&)> predicate = {}) const { return Self().First(std::move(predicate)); }
    Observable<T> DistinctUntilChanged() const { return Self().DistinctUntilChanged(); }
    Observable<T> Skip(int count) const { return Self().Skip(count); }
    Observable<T> DelayFrame(int frames = 1) const { return Self().DelayFrame(frames); }
    operator Observable<T>() const { return Self(); }

private:
    Observable<T> Self() const { return static_cast<const Derived&>(*this).AsObservable(); }
};

}  // namespace detail

}  // namespace engine
