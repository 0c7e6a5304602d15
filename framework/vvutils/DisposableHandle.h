#pragma once
// A disposable wrapper of one action: Dispose() runs it, every time it is
// called (nothing when it is empty).
#include <functional>
#include <utility>

class DisposableHandle {
public:
    DisposableHandle() = default;
    explicit DisposableHandle(std::function<void()> onDispose) : action(std::move(onDispose)) {}

    void Dispose() {
        if (action) action();
    }

    std::function<void()> action;
};
