#pragma once
// Small helpers on values and random-access sequences.
#include <cstddef>
#include <ranges>
#include <span>
#include <stdexcept>
#include <utility>

#include "framework/utils/RandomExtensions.h"

namespace Halvorn::Utils {

class LinqExtensions {
public:
    // Runs operation(target) and hands target back (a reference for an
    // lvalue, the moved value for a temporary).
    template <class T, class F>
    static T Also(T&& target, F&& operation) {
        operation(target);
        return std::forward<T>(target);
    }

    // Whether any candidate equals `value`; false with no candidates.
    template <class T, class... C>
    static bool In(const T& value, const C&... candidates) {
        return ((value == candidates) || ...);
    }
    // The same over an array of candidates; an empty (none) span gives false.
    template <class T>
    static bool In(const T& value, std::span<const T> candidates) {
        if (candidates.data() == nullptr) return false;
        for (const T& c : candidates)
            if (value == c) return true;
        return false;
    }

    // A uniformly drawn element, by `random` or the shared default-seeded
    // generator. Throws std::out_of_range on an empty sequence.
    template <std::ranges::random_access_range R>
    static decltype(auto) GetRandomElement(R&& source, Random* random = nullptr) {
        auto count = static_cast<int>(std::ranges::size(source));
        if (count == 0) throw std::out_of_range("GetRandomElement: the sequence is empty");
        int r = RandomExtensions::Next(random ? *random : _random(), count);
        return std::ranges::begin(source)[r];
    }

    // The element at `index` wrapped into 0..count-1 (-1 is the last).
    // Throws std::out_of_range on an empty sequence.
    template <std::ranges::random_access_range R>
    static decltype(auto) Wrapped(R&& src, long index) {
        auto count = static_cast<long>(std::ranges::size(src));
        if (count == 0) throw std::out_of_range("Wrapped: the sequence is empty");
        long i = index % count;
        if (i < 0) i += count;
        return std::ranges::begin(src)[i];
    }

private:
    static Random& _random();
};

}  // namespace Halvorn::Utils
