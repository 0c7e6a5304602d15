#pragma once
// A bounded retry.
#include <functional>

struct SafeBruteWhile {
    // Calls `action` up to `attempts` times, stopping at the first true; when
    // none returned true (also with attempts <= 0), calls `onFail` if given.
    static void Do(const std::function<bool()>& action, int attempts, const std::function<void()>& onFail = {});
};
