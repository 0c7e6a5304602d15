#pragma once
// Recurse: a lazy depth-first, pre-order walk of a tree given by a function
// from an element to its children. The function is called for an element
// only when the walk moves on past it to its children.
//
//     for (SceneObject* o : IEnumerableExtensions::Recurse(root, ChildrenOf)) ...
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

namespace Halvorn::Utils {

template <class T>
class RecurseSequence {
public:
    using Recursor = std::function<std::vector<T>(const T&)>;

    class iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using reference = const T&;
        using iterator_concept = std::input_iterator_tag;

        iterator() = default;
        iterator(const T& initial, std::shared_ptr<const Recursor> recursor)
            : _recursor(std::move(recursor)), _current(initial), _done(false) {}

        const T& operator*() const { return _current; }
        const T* operator->() const { return &_current; }
        iterator& operator++() {
            std::vector<T> children = (*_recursor)(_current);
            if (!children.empty()) _stack.push_back({std::move(children), 0});
            while (!_stack.empty() && _stack.back().next >= _stack.back().items.size()) _stack.pop_back();
            if (_stack.empty()) {
                _done = true;
                return *this;
            }
            Level& top = _stack.back();
            _current = top.items[top.next++];
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return _done; }

    private:
        struct Level {
            std::vector<T> items;
            std::size_t next;
        };
        std::shared_ptr<const Recursor> _recursor;
        std::vector<Level> _stack;
        T _current{};
        bool _done = true;
    };

    RecurseSequence(T initial, Recursor recursor)
        : _initial(std::move(initial)), _recursor(std::make_shared<const Recursor>(std::move(recursor))) {}

    iterator begin() const { return iterator(_initial, _recursor); }
    std::default_sentinel_t end() const { return {}; }

private:
    T _initial;
    std::shared_ptr<const Recursor> _recursor;
};

struct IEnumerableExtensions {
    // `recursor` returns any range of T (a vector, a view, ...).
    template <class T, class F>
    static RecurseSequence<std::decay_t<T>> Recurse(T&& initial, F recursor) {
        using E = std::decay_t<T>;
        return RecurseSequence<E>(std::forward<T>(initial), [recursor](const E& e) {
            std::vector<E> out;
            for (auto&& c : recursor(e)) out.push_back(c);
            return out;
        });
    }
};

}  // namespace Halvorn::Utils
