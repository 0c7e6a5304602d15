#pragma once
// In without building an array: whether `src` equals one of one to four
// items, tested in order.

struct LinqExtensionsOptimized {
    template <class T>
    static bool InOpt(const T& src, const T& item1) {
        return src == item1;
    }
    template <class T>
    static bool InOpt(const T& src, const T& item1, const T& item2) {
        return src == item1 || src == item2;
    }
    template <class T>
    static bool InOpt(const T& src, const T& item1, const T& item2, const T& item3) {
        return src == item1 || src == item2 || src == item3;
    }
    template <class T>
    static bool InOpt(const T& src, const T& item1, const T& item2, const T& item3, const T& item4) {
        return src == item1 || src == item2 || src == item3 || src == item4;
    }
};
