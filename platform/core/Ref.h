#pragma once
// Handles to scene objects and components that know when their target is gone.
//
// Every SceneObject and Component owns a LifeToken; a Ref<T> keeps the token
// alive (not the target) and answers nullptr once the target has been
// destroyed. Keep a Ref, never a raw pointer, to anything you do not own.
#include <memory>

namespace engine {

struct LifeToken {
    bool alive = true;
};

// Owned by the target; flips the token when the target dies.
class Lifetime {
public:
    Lifetime() : _token(std::make_shared<LifeToken>()) {}
    Lifetime(const Lifetime&) : Lifetime() {}  // a copy is a new life
    Lifetime& operator=(const Lifetime&) { return *this; }
    ~Lifetime() { _token->alive = false; }
    std::shared_ptr<const LifeToken> Token() const { return _token; }

private:
    std::shared_ptr<LifeToken> _token;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    // Requires T (or a base of it) to expose `LifeTokenOf()`.
    Ref(T* target) : _ptr(target), _token(target ? target->LifeTokenOf() : nullptr) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : _ptr(other.Get()), _token(other.Get() ? other.Token() : nullptr) {}

    T* Get() const { return _token && _token->alive ? _ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() { _ptr = nullptr; _token.reset(); }
    const std::shared_ptr<const LifeToken>& Token() const { return _token; }

private:
    T* _ptr = nullptr;
    std::shared_ptr<const LifeToken> _token;
};

}  // namespace engine
