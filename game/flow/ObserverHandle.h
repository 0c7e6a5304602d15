#pragma once
// ObserverHandle: the handle a subscription returns. It holds one callback
// (the unsubscription); Dispose() runs it once. The handle also disposes
// itself when it goes away, so keep it as long as the observer should stay
// subscribed.
#include <functional>
#include <utility>

class ObserverHandle {
public:
    ObserverHandle() = default;
    explicit ObserverHandle(std::function<void()> dispose) : _dispose(std::move(dispose)) {}
    ObserverHandle(ObserverHandle&& o) noexcept : _dispose(std::exchange(o._dispose, nullptr)) {}
    ObserverHandle& operator=(ObserverHandle&& o) noexcept {
        if (this != &o) {
            Dispose();
            _dispose = std::exchange(o._dispose, nullptr);
        }
        return *this;
    }
    ObserverHandle(const ObserverHandle&) = delete;
    ObserverHandle& operator=(const ObserverHandle&) = delete;
    ~ObserverHandle() { Dispose(); }

    // Runs the callback once; later calls do nothing.
    void Dispose() {
        if (auto d = std::exchange(_dispose, nullptr)) d();
    }
    bool Active() const { return static_cast<bool>(_dispose); }

private:
    std::function<void()> _dispose;
};
