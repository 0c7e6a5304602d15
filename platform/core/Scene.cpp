/*
 * Keeps a scene's root objects and brings new ones in by fixed steps: take ownership, set the
 * scene, refresh the active state, then refresh components. Changes to the root list bump the
 * scene revision, so cached component searches run again.
 */
#include "platform/core/Scene.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneRevision.h"

namespace engine {

Scene::~Scene() { _roots.clear(); }

SceneObject& Scene::AddRoot(std::unique_ptr<SceneObject> root) {
    // Taken before the move, which leaves root null; root must not be null on entry.
    SceneObject& r = *root;
    r._parent = nullptr;
    _roots.push_back(std::move(root));
    SceneRevision::Bump();
    if (r._scene != this) r.SetSceneRecursive(this);
    r.RefreshActive(true);
    r.RefreshComponents();
    return r;
}

void Scene::AddRoots(std::vector<std::unique_ptr<SceneObject>> roots) {
    std::vector<SceneObject*> added;
    for (auto& root : roots) {
        SceneObject& r = *root;
        r._parent = nullptr;
        _roots.push_back(std::move(root));
        SceneRevision::Bump();
        if (r._scene != this) r.SetSceneRecursive(this);
        r.RefreshActive(true);
        added.push_back(&r);
    }
    // A separate pass over plain pointers, since a component may add roots and so reallocate
    // _roots.
    for (SceneObject* r : added) r->RefreshComponents();
}

std::vector<SceneObject*> Scene::RootObjects(bool includeHidden) const {
    std::vector<SceneObject*> out;
    for (auto& r : _roots)
        if (includeHidden || !r->HiddenInListing()) out.push_back(r.get());
    return out;
}

// The first match in root order wins, hidden roots included.
SceneObject* Scene::FindRoot(const std::string& name) const {
    for (auto& r : _roots)
        if (r->Name() == name && !r->IsDestroyed()) return r.get();
    return nullptr;
}

// Hands ownership to the caller, or null when it is not a root here.
std::unique_ptr<SceneObject> Scene::Release(SceneObject& root) {
    for (auto it = _roots.begin(); it != _roots.end(); ++it) {
        if (it->get() == &root) {
            auto out = std::move(*it);
            _roots.erase(it);
            SceneRevision::Bump();
            return out;
        }
    }
    return nullptr;
}

}  // namespace engine
