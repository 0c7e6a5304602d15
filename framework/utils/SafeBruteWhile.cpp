/*
 * Retries an action back to back, without waiting; an exception from it ends the loop.
 */
#include "framework/utils/SafeBruteWhile.h"

void SafeBruteWhile::Do(const std::function<bool()>& action, int attempts, const std::function<void()>& onFail) {
    for (int i = 0; i < attempts; ++i)
        if (action()) return;
    if (onFail) onFail();
}
