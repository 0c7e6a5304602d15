#pragma once
// The read side of a saved value: its current value and subscription.
#include <functional>

#include "platform/reactive/Subscription.h"

template <class T>
class IReadonlySavedValue {
public:
    using Observer = std::function<void(const T&)>;
    virtual ~IReadonlySavedValue() = default;
    virtual T Value() const = 0;
    // Delivers the current value to `observer` before returning.
    [[nodiscard]] virtual engine::Subscription Subscribe(Observer observer) = 0;
};
