/*
 * Keeps the list of scenes, loads and unloads them, and tracks which one is active. Unloading
 * marks a scene and queues its roots for destruction; DropUnloaded erases the scene once those
 * roots are gone. Background loads wait in `_loads`, where AdvanceLoads steps them and finally
 * passes them to the same LoadScene that direct calls use. ActiveScene dereferences `_active`, so
 * unloading the active scene must pick or create a replacement.
 */
#include "platform/core/SceneManager.h"

#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace engine {

SceneManager::SceneManager() {
    // Objects made before any scene load live in an untitled scene.
    _scenes.push_back(std::make_unique<Scene>("Untitled", -1));
    _active = _scenes.back().get();
}

SceneManager::~SceneManager() = default;

void SceneManager::SetBuildList(std::vector<SceneBuildEntry> entries) { _build = std::move(entries); }

Scene& SceneManager::CreateScene(const std::string& name) {
    // Scenes are held by pointer, so a returned reference stays valid when the vector grows.
    _scenes.push_back(std::make_unique<Scene>(name, -1));
    return *_scenes.back();
}

Scene& SceneManager::PersistentScene() {
    if (!_persistent) {
        _scenes.push_back(std::make_unique<Scene>("KeptAcrossLoads", -1));
        _persistent = _scenes.back().get();
    }
    return *_persistent;
}

void SceneManager::BeginUnload(Scene& scene) {
    if (!scene._loaded) return;
    scene._loaded = false;
    for (auto& root : scene._roots) Destroy(root.get());
}

Scene& SceneManager::LoadScene(int buildIndex, LoadMode mode) {
    if (buildIndex < 0 || buildIndex >= BuildCount())
        throw std::out_of_range("LoadScene: no scene at build index " + std::to_string(buildIndex));
    // Old scenes are marked before the new one is appended, so this loop cannot unload the scene
    // being loaded.
    if (mode == LoadMode::Single)
        for (auto& s : _scenes)
            if (s.get() != _persistent) BeginUnload(*s);
    _scenes.push_back(std::make_unique<Scene>(_build[buildIndex].name, buildIndex));
    Scene& scene = *_scenes.back();
    // Set before `populate` runs, so during a single load SceneObject::Create without a parent
    // lands in the new scene. An additive load takes over only if the active scene is already
    // unloaded.
    if (mode == LoadMode::Single || !_active || !_active->_loaded) _active = &scene;
    if (_build[buildIndex].populate) _build[buildIndex].populate(scene);
    return scene;
}

Scene& SceneManager::LoadScene(const std::string& name, LoadMode mode) {
    for (int i = 0; i < BuildCount(); ++i)
        if (_build[i].name == name) return LoadScene(i, mode);
    throw std::out_of_range("LoadScene: no scene named '" + name + "' in the build list");
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadMode mode) {
    if (buildIndex < 0 || buildIndex >= BuildCount())
        throw std::out_of_range("LoadSceneAsync: no scene at build index " + std::to_string(buildIndex));
    auto op = std::make_shared<SceneLoadOperation>();
    op->_buildIndex = buildIndex;
    op->_mode = mode;
    _loads.push_back(op);
    return op;
}

void SceneManager::AdvanceLoads() {
    // A background load takes one frame to "read" its scene, then waits for
    // activation; activation happens in order of request.
    auto loads = _loads;
    // Iterates the copy because `populate` or `onDone` may request another load and grow `_loads`;
    // such a request is first stepped on the next call.
    for (auto& op : loads) {
        if (op->_done) continue;
        // On the first call 0 < 1 holds and progress becomes 0.5; on the second 1 < 1 fails, so it
        // reaches 0.9 and activates if allowed.
        if (op->_framesWaited++ < 1) {
            op->_progress = 0.5f;
            continue;
        }
        op->_progress = 0.9f;
        if (!op->allowActivation) break;  // later loads wait behind a held one
        op->_scene = &LoadScene(op->_buildIndex, op->_mode);
        op->_progress = 1.0f;
        op->_done = true;
        if (op->onDone) op->onDone(*op->_scene);
    }
    std::erase_if(_loads, [](const auto& op) { return op->_done; });
}

void SceneManager::UnloadScene(Scene& scene) {
    BeginUnload(scene);
    if (_active == &scene) {
        _active = nullptr;
        // There is no break, so the last match wins: with A, B and C loaded in that order,
        // unloading C makes B active.
        for (auto& s : _scenes)
            if (s->_loaded && s.get() != _persistent) _active = s.get();
        if (!_active) _active = &CreateScene("Untitled");
    }
}

void SceneManager::DropUnloaded() {
    std::erase_if(_scenes, [&](const std::unique_ptr<Scene>& s) {
        return !s->_loaded && s->_roots.empty() && s.get() != _active;
    });
}

void SceneManager::SetActiveScene(Scene& scene) {
    if (!scene._loaded) throw std::logic_error("SetActiveScene: scene '" + scene.Name() + "' is not loaded");
    _active = &scene;
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : _scenes)
        if (s->_loaded) out.push_back(s.get());
    return out;
}

Scene* SceneManager::FindScene(const std::string& name) const {
    for (auto& s : _scenes)
        if (s->_loaded && s->Name() == name) return s.get();
    return nullptr;
}

}  // namespace engine
