#pragma once
// CompositeDisposable: a bag of subscriptions ended together.
//
// Dispose() ends every held subscription in the order added, and the bag
// stays disposed: a subscription added afterwards is ended at once. Clear()
// ends the held ones but keeps the bag usable. The destructor disposes.
#include <cstddef>
#include <vector>

#include "platform/reactive/Subscription.h"

namespace engine {

class CompositeDisposable {
public:
    CompositeDisposable() = default;
    CompositeDisposable(CompositeDisposable&&) noexcept = default;
    CompositeDisposable& operator=(CompositeDisposable&& o) noexcept;
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;
    ~CompositeDisposable() { Dispose(); }

    void Add(Subscription subscription);
    void Clear();
    void Dispose();
    bool IsDisposed() const { return _disposed; }
    std::size_t Count() const { return _items.size(); }

    // Ends the whole bag when `component` is destroyed.
    void AddTo(Component& component) &&;

private:
    std::vector<Subscription> _items;
    bool _disposed = false;
};

}  // namespace engine
