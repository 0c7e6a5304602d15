#pragma once
// Pool<T>: reuses copies of one template. T is engine::SceneObject (the copy's
// root) or a component type found on the copy's root.
//
// Returned items wait on a stack per template that every pool of the same
// element type shares. A pool must outlive the return actions it hands out.
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/content/ContentRefs.h"
#include "platform/content/Template.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

template <class T>
class Pool {
public:
    using ReturnAction = std::function<void()>;

    virtual ~Pool() = default;

    // A waiting item (skipping destroyed ones) or a new copy of `source`,
    // after OnLease, with the action that gives it back. The action works
    // once; a second call throws std::logic_error "Item already returned to pool!".
    std::pair<T*, ReturnAction> Lease() {
        T* item = nullptr;
        auto it = stacks().find(source.Shared());
        if (it != stacks().end()) {
            auto& stack = it->second;
            while (!stack.empty() && !item) {
                engine::Ref<T> top = stack.back();
                stack.pop_back();
                if (!Gone(top.Get())) item = top.Get();
            }
        }
        if (!item) item = &Copy();
        OnLease(*item);
        auto returned = std::make_shared<bool>(false);
        engine::Ref<T> ref(item);
        return {item, [this, ref, returned] {
                    if (*returned) throw std::logic_error("Item already returned to pool!");
                    *returned = true;
                    // An item destroyed while leased has nothing left to return.
                    if (T* t = ref.Get()) Return(*t);
                }};
    }

    // OnReturn, then the item waits on the stack of `source`.
    void Return(T& item) {
        OnReturn(item);
        stacks()[source.Shared()].emplace_back(&item);
    }

    engine::TemplateRef source;  // authored

protected:
    virtual void OnLease(T& item) { (void)item; }
    virtual void OnReturn(T& item) { (void)item; }

private:
    using Stacks = std::map<std::shared_ptr<const engine::Template>, std::vector<engine::Ref<T>>>;
    static Stacks& stacks() {
        static Stacks s;
        return s;
    }

    static bool Gone(T* t) {
        if (!t) return true;
        if constexpr (std::is_same_v<T, engine::SceneObject>) {
            return t->IsDestroyed();
        } else {
            return t->IsDestroyed() || t->Object().IsDestroyed();
        }
    }

    T& Copy() {
        if (!source) throw std::logic_error("Pool: no source template");
        engine::SceneObject& root = source->Instantiate();
        if constexpr (std::is_same_v<T, engine::SceneObject>) {
            return root;
        } else {
            T* t = root.GetComponent<T>();
            if (!t) throw std::logic_error("Pool: template '" + source.Path() + "' has no such component");
            return *t;
        }
    }
};
