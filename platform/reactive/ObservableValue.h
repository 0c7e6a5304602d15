#pragma once
// ObservableValue<T>: holds a value; a new subscriber gets the current value
// at once, before Subscribe returns; setting it notifies the subscribers
// synchronously, in subscription order, before the setter returns.
//
// SetValue notifies only when the new value differs (==) from the held one
// (types without == always notify); SetValueAndForceNotify always notifies.
//
// Re-entrancy (a subscriber that sets the value, subscribes or disposes while
// being notified) follows ObserverList.h. In particular a value set from
// inside a notification is held at once (Value() returns it) and is
// delivered to every subscriber right after the delivery in progress has
// reached all of them: each subscriber sees the values in the order they
// were set, and the outermost setter returns only when all are delivered.
// One consequence: a subscriber later in the list may be called with a value
// that is already older than Value().
//
// Not copyable: hand out ReadOnly() (a copyable read-and-subscribe view) or
// AsObservable(). Destroying the value ends its subscriptions silently.
#include <concepts>
#include <memory>
#include <utility>

#include "platform/reactive/Observable.h"
#include "platform/reactive/ObserverList.h"

namespace engine {

template <class T>
class ReadOnlyObservableValue;

namespace detail {
template <class T>
struct ValueState {
    explicit ValueState(T v) : value(std::move(v)) {}
    T value;
    std::shared_ptr<ObserverList<T>> list = std::make_shared<ObserverList<T>>();

    static Observable<T> Stream(std::weak_ptr<ValueState> weak) {
        return Observable<T>([weak](const std::shared_ptr<Sink<T>>& sink) {
            auto state = weak.lock();
            if (!state) return Subscription();
            // Registered before the current value is sent: a subscriber that
            // sets the value from this first call is then told of its own set
            // (after the first call has returned).
            auto keepList = state->list;
            T current = state->value;
            return keepList->AddAndSend([sink](const T& v) { sink->Next(v); }, [sink] { sink->Complete(); },
                                        current);
        });
    }
};
}  // namespace detail

template <class T>
class ObservableValue : public detail::StreamOps<ObservableValue<T>, T> {
public:
    ObservableValue() requires std::default_initializable<T> : ObservableValue(T{}) {}
    explicit ObservableValue(T initial) : _state(std::make_shared<detail::ValueState<T>>(std::move(initial))) {}
    ObservableValue(const ObservableValue&) = delete;
    ObservableValue& operator=(const ObservableValue&) = delete;

    const T& Value() const { return _state->value; }

    void SetValue(T value) {
        if constexpr (std::equality_comparable<T>) {
            if (_state->value == value) return;
        }
        SetValueAndForceNotify(std::move(value));
    }
    void SetValueAndForceNotify(T value) {
        auto keep = _state;
        keep->value = std::move(value);
        T copy = keep->value;  // a subscriber may set again while this one is delivered
        keep->list->Next(copy);
    }
    ObservableValue& operator=(T value) {
        SetValue(std::move(value));
        return *this;
    }

    std::size_t SubscriberCount() const { return _state->list->Count(); }

    // Subscriptions through it do not keep the value alive.
    Observable<T> AsObservable() const { return detail::ValueState<T>::Stream(_state); }
    ReadOnlyObservableValue<T> ReadOnly() const;

private:
    std::shared_ptr<detail::ValueState<T>> _state;
};

// A copyable view of an ObservableValue that can read and subscribe but not
// set. It keeps the held value readable after the ObservableValue is gone
// (the value then no longer changes).
template <class T>
class ReadOnlyObservableValue : public detail::StreamOps<ReadOnlyObservableValue<T>, T> {
public:
    const T& Value() const { return _state->value; }
    Observable<T> AsObservable() const { return detail::ValueState<T>::Stream(_state); }

private:
    friend class ObservableValue<T>;
    explicit ReadOnlyObservableValue(std::shared_ptr<detail::ValueState<T>> s) : _state(std::move(s)) {}
    std::shared_ptr<detail::ValueState<T>> _state;
};

template <class T>
ReadOnlyObservableValue<T> ObservableValue<T>::ReadOnly() const {
    return ReadOnlyObservableValue<T>(_state);
}

}  // namespace engine
