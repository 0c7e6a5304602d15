#pragma once
// Subject<T>: a plain publish/subscribe stream. A value pushed with OnNext is
// delivered at once, synchronously, in subscription order, to the current
// subscribers, and is not kept. OnCompleted ends the stream: current
// subscribers get OnCompleted, later ones get it at once on Subscribe, and
// further OnNext calls are ignored. Re-entrant use (subscribing, disposing or
// pushing from inside a callback) follows ObserverList.h: a nested push is
// delivered right after the one in progress, so no one sees values out of
// order.
//
// The owner raises; hand out AsObservable() (or a const Subject&) to others.
// Destroying a Subject ends its subscriptions silently (no OnCompleted).
#include <memory>

#include "platform/reactive/Observable.h"
#include "platform/reactive/ObserverList.h"

namespace engine {

template <class T>
class Subject : public detail::StreamOps<Subject<T>, T> {
public:
    Subject() : _state(std::make_shared<State>()) {}
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    void OnNext(const T& value) {
        if (_state->completed) return;
        auto keep = _state->list;
        keep->Next(value);
    }
    void OnCompleted() {
        if (_state->completed) return;
        _state->completed = true;
        auto keep = _state->list;
        keep->Completed();
        keep->Forget();
    }
    bool IsCompleted() const { return _state->completed; }
    bool HasObservers() const { return _state->list->Count() > 0; }

    // Subscriptions through it do not keep the Subject alive.
    Observable<T> AsObservable() const {
        std::weak_ptr<State> weak = _state;
        return Observable<T>([weak](const std::shared_ptr<detail::Sink<T>>& sink) {
            auto state = weak.lock();
            if (!state) return Subscription();
            if (state->completed) {
                sink->Complete();
                return Subscription();
            }
            return state->list->Add([sink](const T& v) { sink->Next(v); }, [sink] { sink->Complete(); });
        });
    }

private:
    struct State {
        std::shared_ptr<detail::ObserverList<T>> list = std::make_shared<detail::ObserverList<T>>();
        bool completed = false;
    };
    std::shared_ptr<State> _state;
};

}  // namespace engine
