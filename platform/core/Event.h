#pragma once
// Events: a list of listeners called synchronously, in the order they were
// added. Raising takes a snapshot of the list, so a listener may add or
// remove listeners (itself included) while an event is being delivered: a
// listener removed during delivery is not called afterwards; one added during
// delivery is first called on the next raise.
//
// Publishing stays private: the owner keeps a Signal (which can Raise) and
// hands out the Event base (which can only Add), e.g.
//     static Event<int>& Died() { return _died; }   private: static Signal<int> _died;
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
struct SlotBase {
    bool connected = true;
    virtual ~SlotBase() = default;
};
template <class... Args>
struct Slot : SlotBase {
    std::function<void(Args...)> fn;
};
}  // namespace detail

// Copyable handle to one listener. Disconnecting an already disconnected
// listener (or one whose event is gone) does nothing.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<detail::SlotBase> slot) : _slot(std::move(slot)) {}
    void Disconnect() {
        if (auto s = _slot.lock()) s->connected = false;
        _slot.reset();
    }
    bool Connected() const {
        auto s = _slot.lock();
        return s && s->connected;
    }

private:
    std::weak_ptr<detail::SlotBase> _slot;
};

// Move-only owner of a Connection: disconnects when it goes away.
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(Connection c) : _c(std::move(c)) {}
    ScopedConnection(ScopedConnection&& o) noexcept : _c(std::exchange(o._c, {})) {}
    ScopedConnection& operator=(ScopedConnection&& o) noexcept {
        if (this != &o) { _c.Disconnect(); _c = std::exchange(o._c, {}); }
        return *this;
    }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ~ScopedConnection() { _c.Disconnect(); }
    void Disconnect() { _c.Disconnect(); }
    bool Connected() const { return _c.Connected(); }
    Connection Release() { return std::exchange(_c, {}); }

private:
    Connection _c;
};

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() {
        for (auto& s : _slots) s->connected = false;
    }

    Connection Add(Listener fn) {
        auto slot = std::make_shared<detail::Slot<Args...>>();
        slot->fn = std::move(fn);
        Compact();
        _slots.push_back(slot);
        return Connection(slot);
    }
    void Remove(Connection& c) { c.Disconnect(); }
    void RemoveAll() {
        for (auto& s : _slots) s->connected = false;
        _slots.clear();
    }
    std::size_t ListenerCount() const {
        std::size_t n = 0;
        for (auto& s : _slots) n += s->connected ? 1 : 0;
        return n;
    }

protected:
    void Raise(Args... args) {
        auto snapshot = _slots;
        for (auto& s : snapshot)
            if (s->connected) s->fn(args...);
    }

private:
    void Compact() {
        std::erase_if(_slots, [](const auto& s) { return !s->connected; });
    }
    std::vector<std::shared_ptr<detail::Slot<Args...>>> _slots;
};

// The owner's side of an event: the only way to Raise it.
template <class... Args>
class Signal : public Event<Args...> {
public:
    using Event<Args...>::Raise;
    void operator()(Args... args) { this->Raise(std::forward<Args>(args)...); }
};

}  // namespace engine
