#pragma once
// Finding components across every loaded scene (the persistent one included),
// in scene order, then depth first. Objects hidden from listings are found
// too; inactive ones only when asked.
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"

namespace engine {

template <class T>
T* FindComponent(bool includeInactive = false) {
    for (Scene* s : Engine::Current().Scenes().LoadedScenes())
        for (auto& root : s->Roots())
            if (!root->IsDestroyed())
                if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> FindComponents(bool includeInactive = false) {
    std::vector<T*> out;
    for (Scene* s : Engine::Current().Scenes().LoadedScenes())
        for (auto& root : s->Roots())
            if (!root->IsDestroyed())
                for (T* t : root->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

}  // namespace engine
