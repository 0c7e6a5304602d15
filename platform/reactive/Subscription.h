#pragma once
// Subscription: the handle a stream hands back on Subscribe.
//
// Ownership choice: a Subscription is move-only and disposes in its
// destructor, so a holder that goes away never gets another callback. Keep
// it in a field, in a CompositeDisposable, or hand it to a component with
// AddTo(component) to end it with that component. Subscribe is [[nodiscard]]
// because a discarded Subscription ends at once.
//
// Disposing twice, or after the source is gone, does nothing.
#include <functional>
#include <utility>

namespace engine {

class Component;
class CompositeDisposable;

class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> dispose) : _dispose(std::move(dispose)) {}
    Subscription(Subscription&& o) noexcept : _dispose(std::exchange(o._dispose, nullptr)) {}
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            Dispose();
            _dispose = std::exchange(o._dispose, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Dispose(); }

    // Ends the subscription; runs the disposal at most once.
    void Dispose() {
        auto fn = std::exchange(_dispose, nullptr);
        if (fn) fn();
    }
    // True until disposed (a completed stream's subscription stays "active"
    // until disposed, but gets no further calls).
    bool Active() const { return static_cast<bool>(_dispose); }

    // Ends this subscription when `component` is destroyed (at once if it
    // already was). The Subscription is consumed.
    void AddTo(Component& component) &&;
    void AddTo(CompositeDisposable& composite) &&;

private:
    std::function<void()> _dispose;
};

}  // namespace engine
