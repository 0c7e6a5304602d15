#pragma once
// Finding components across every loaded scene (the persistent one included),
// in scene order, then depth first (SceneOrder.h). Objects hidden from
// listings are found too; inactive ones only when asked. A component being
// destroyed is not found, nor anything under a root being destroyed.
//
// The search goes through the type index's lists of components by class
// (ComponentTypes.h), not through the scenes, and what it found is kept
// until the scene changes (SceneRevision): asking every frame costs a look
// at a number.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/core/ComponentTypes.h"
#include "platform/core/Engine.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneOrder.h"
#include "platform/core/SceneRevision.h"

namespace engine {

namespace detail {

// Whether a component is one a walk of the loaded scenes would meet.
inline bool InLoadedScenes(const Component& c, bool includeInactive) {
    if (c.IsDestroyed()) return false;
    const SceneObject& o = c.Object();
    if (!includeInactive && !o.ActiveInHierarchy()) return false;
    const SceneObject* root = &o;
    while (root->Parent()) root = root->Parent();
    const Scene* scene = o.GetScene();
    return scene && scene->IsLoaded() && !root->IsDestroyed();
}

// Calls fn(T&) for every T on an object in the loaded scenes, in no order.
template <class T, class F>
void EachInScenes(bool includeInactive, F&& fn) {
    for (int id = 0; id < ComponentClasses::Count(); ++id) {
        const std::vector<Component*>& list = ComponentClasses::Of(id);
        if (list.empty() || !ComponentCast<T>(list.front())) continue;  // the answer holds for the class
        for (Component* c : list)
            if (InLoadedScenes(*c, includeInactive)) fn(*ComponentCast<T>(c));
    }
}

}  // namespace detail

template <class T>
T* SearchComponent(bool includeInactive = false) {
    T* first = nullptr;
    detail::EachInScenes<T>(includeInactive, [&](T& t) {
        if (!first || SceneOrderBefore(t, *first)) first = &t;
    });
    return first;
}

template <class T>
std::vector<T*> SearchComponents(bool includeInactive = false) {
    std::vector<T*> out;
    detail::EachInScenes<T>(includeInactive, [&](T& t) { out.push_back(&t); });
    std::sort(out.begin(), out.end(), [](const T* a, const T* b) { return SceneOrderBefore(*a, *b); });
    return out;
}

template <class T>
T* FindComponent(bool includeInactive = false) {
    struct Found {
        std::uint64_t revision = 0;
        Ref<T> result;
    };
    thread_local Found found[2];
    Found& f = found[includeInactive ? 1 : 0];
    if (f.revision != SceneRevision::Current()) {
        f.result = SearchComponent<T>(includeInactive);
        f.revision = SceneRevision::Current();
    }
    return f.result.Get();
}

template <class T>
std::vector<T*> FindComponents(bool includeInactive = false) {
    struct Found {
        std::uint64_t revision = 0;
        std::vector<Ref<T>> result;
    };
    thread_local Found found[2];
    Found& f = found[includeInactive ? 1 : 0];
    if (f.revision != SceneRevision::Current()) {
        f.result.clear();
        for (T* t : SearchComponents<T>(includeInactive)) f.result.emplace_back(t);
        f.revision = SceneRevision::Current();
    }
    std::vector<T*> out;
    out.reserve(f.result.size());
    for (const Ref<T>& t : f.result)
        if (T* live = t.Get()) out.push_back(live);
    return out;
}

}  // namespace engine
