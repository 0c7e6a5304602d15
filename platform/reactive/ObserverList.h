#pragma once
// The delivery core shared by Subject and ObservableValue (internal).
//
// Delivery is synchronous and in subscription order. It is safe to
// subscribe, unsubscribe or push a new value from inside a callback:
//  - each delivery goes to the observers subscribed when it was pushed;
//    one added later does not get it;
//  - an observer disposed during a delivery is not called afterwards (not
//    even by the delivery in progress);
//  - a value pushed during a delivery is queued and delivered, to its own
//    observers, as soon as the delivery in progress has reached every
//    observer, before the outermost push returns. So every observer sees the
//    values in the order they were pushed, and none sees a value twice.
// If an observer throws, the exception leaves the outermost push and the
// deliveries still queued are dropped.
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/reactive/Subscription.h"

namespace engine::detail {

template <class T>
class ObserverList : public std::enable_shared_from_this<ObserverList<T>> {
public:
    struct Slot {
        std::function<void(const T&)> onNext;
        std::function<void()> onCompleted;
        bool connected = true;
    };

    Subscription Add(std::function<void(const T&)> onNext, std::function<void()> onCompleted) {
        return AddSlot(std::move(onNext), std::move(onCompleted)).first;
    }

    // Adds an observer and sends it `first` before returning. Outside a
    // delivery this counts as a delivery of its own (a value set from the
    // callback is queued, not re-entered); inside one, it is sent at once.
    Subscription AddAndSend(std::function<void(const T&)> onNext, std::function<void()> onCompleted,
                            const T& first) {
        auto [sub, slot] = AddSlot(std::move(onNext), std::move(onCompleted));
        if (_delivering) {
            if (slot->connected) slot->onNext(first);
        } else {
            Push(Pending{first, {slot}});
        }
        return std::move(sub);
    }

    void Next(const T& value) { Push(Pending{value, Snapshot()}); }
    void Completed() { Push(Pending{std::nullopt, Snapshot()}); }

    std::size_t Count() const { return _slots.size(); }
    // Forgets every observer without calling it (deliveries already pushed
    // still reach theirs).
    void Forget() { _slots.clear(); }

private:
    std::pair<Subscription, std::shared_ptr<Slot>> AddSlot(std::function<void(const T&)> onNext,
                                                           std::function<void()> onCompleted) {
        auto slot = std::make_shared<Slot>();
        slot->onNext = std::move(onNext);
        slot->onCompleted = std::move(onCompleted);
        _slots.push_back(slot);
        std::weak_ptr<ObserverList> weakList = this->shared_from_this();
        std::weak_ptr<Slot> weakSlot = slot;
        Subscription sub([weakList, weakSlot] {
            auto s = weakSlot.lock();
            if (!s) return;
            s->connected = false;
            if (auto list = weakList.lock()) std::erase(list->_slots, s);
        });
        return {std::move(sub), std::move(slot)};
    }

    struct Pending {
        std::optional<T> value;  // empty: completion
        std::vector<std::shared_ptr<Slot>> targets;
    };

    std::vector<std::shared_ptr<Slot>> Snapshot() const { return _slots; }

    void Push(Pending p) {
        if (_delivering) {
            _queue.push_back(std::move(p));
            return;
        }
        auto keep = this->shared_from_this();  // an observer may destroy the owner
        struct Guard {
            ObserverList& list;
            ~Guard() {
                list._delivering = false;
                list._queue.clear();
            }
        } guard{*this};
        _delivering = true;
        Run(p);
        while (!_queue.empty()) {
            Pending next = std::move(_queue.front());
            _queue.pop_front();
            Run(next);
        }
    }

    static void Run(const Pending& p) {
        for (const auto& s : p.targets) {
            if (!s->connected) continue;
            if (p.value) {
                s->onNext(*p.value);
            } else {
                s->connected = false;
                if (s->onCompleted) s->onCompleted();
            }
        }
    }

    std::vector<std::shared_ptr<Slot>> _slots;
    std::deque<Pending> _queue;
    bool _delivering = false;
};

}  // namespace engine::detail
