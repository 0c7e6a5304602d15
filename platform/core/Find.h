#pragma once
// Finding components across every loaded scene (the persistent one included),
// in scene order, then depth first. Objects hidden from listings are found
// too; inactive ones only when asked.
//
// What a search found is kept until the scene changes (SceneRevision), so
// asking every frame walks the scenes only after something was made,
// destroyed, moved or switched on or off.
#include <cstdint>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneRevision.h"

namespace engine {

template <class T>
T* SearchComponent(bool includeInactive = false) {
    for (Scene* s : Engine::Current().Scenes().LoadedScenes())
        for (auto& root : s->Roots())
            if (!root->IsDestroyed())
                if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> SearchComponents(bool includeInactive = false) {
    std::vector<T*> out;
    for (Scene* s : Engine::Current().Scenes().LoadedScenes())
        for (auto& root : s->Roots())
            if (!root->IsDestroyed())
                for (T* t : root->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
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
