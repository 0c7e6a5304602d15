/*
 * Funnels every way of ending the bag, be it Dispose(), move assignment or AddTo(), into Clear(),
 * which empties the bag before it runs any disposal.
 */
#include "platform/reactive/CompositeDisposable.h"

#include <memory>

#include "platform/core/Component.h"

namespace engine {

CompositeDisposable& CompositeDisposable::operator=(CompositeDisposable&& o) noexcept {
    if (this != &o) {
        Dispose();
        _items = std::move(o._items);
        // Dispose() has just set this to true; taking o's flag makes the bag usable again if o
        // was.
        _disposed = o._disposed;
        o._items.clear();
    }
    return *this;
}

void CompositeDisposable::Add(Subscription subscription) {
    if (_disposed) {
        subscription.Dispose();
        return;
    }
    _items.push_back(std::move(subscription));
}

void CompositeDisposable::Clear() {
    // A disposal may add to the bag; end what was there, in order.
    auto items = std::move(_items);
    _items.clear();
    for (auto& s : items) s.Dispose();
}

void CompositeDisposable::Dispose() {
    // Set first, so that Add() ends a subscription added by a running disposal instead of keeping
    // it.
    _disposed = true;
    Clear();
}

void CompositeDisposable::AddTo(Component& component) && {
    auto held = std::make_shared<CompositeDisposable>(std::move(*this));
    component.OnDestroyDo([held] { held->Dispose(); });
}

}  // namespace engine
