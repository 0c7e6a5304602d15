#pragma once
// Stream filters by value. Each takes an Observable or any source with
// AsObservable() (Subject, ObservableValue, ...).
#include <concepts>
#include <utility>

#include "platform/reactive/Observable.h"

struct ObservableExtensions {
    template <class S>
    using ValueOf = typename decltype(std::declval<const S&>().AsObservable())::ValueType;

    // The values of `src` equal to `val`.
    template <class T>
    static engine::Observable<T> WhereIs(const engine::Observable<T>& src, T val) {
        return src.Where([val = std::move(val)](const T& v) { return v == val; });
    }
    // The values equal to either one.
    template <class T>
    static engine::Observable<T> WhereIn(const engine::Observable<T>& src, T val1, T val2) {
        return src.Where([val1 = std::move(val1), val2 = std::move(val2)](const T& v) { return v == val1 || v == val2; });
    }
    // The values equal to any of the three.
    template <class T>
    static engine::Observable<T> WhereIn(const engine::Observable<T>& src, T val1, T val2, T val3) {
        return src.Where([val1 = std::move(val1), val2 = std::move(val2), val3 = std::move(val3)](const T& v) {
            return v == val1 || v == val2 || v == val3;
        });
    }

    template <class S>
        requires requires(const S& s) { s.AsObservable(); }
    static auto WhereIs(const S& src, ValueOf<S> val) {
        return WhereIs(src.AsObservable(), std::move(val));
    }
    template <class S>
        requires requires(const S& s) { s.AsObservable(); }
    static auto WhereIn(const S& src, ValueOf<S> val1, ValueOf<S> val2) {
        return WhereIn(src.AsObservable(), std::move(val1), std::move(val2));
    }
    template <class S>
        requires requires(const S& s) { s.AsObservable(); }
    static auto WhereIn(const S& src, ValueOf<S> val1, ValueOf<S> val2, ValueOf<S> val3) {
        return WhereIn(src.AsObservable(), std::move(val1), std::move(val2), std::move(val3));
    }
};
