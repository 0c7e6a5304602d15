#pragma once
// Scene: a named set of root objects, loaded from a scene document or made in
// code. The SceneManager owns scenes; a scene owns its roots.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

class Scene {
public:
    Scene(std::string name, int buildIndex) : _name(std::move(name)), _buildIndex(buildIndex) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& Name() const { return _name; }
    int BuildIndex() const { return _buildIndex; }  // -1 for scenes made in code
    bool IsLoaded() const { return _loaded; }

    // Takes ownership of a detached object tree as a new root; its
    // components run their lifecycle from here on.
    SceneObject& AddRoot(std::unique_ptr<SceneObject> root);
    // Adds several roots at once: all are in the scene before the first
    // OnCreate runs, so components may look each other up.
    void AddRoots(std::vector<std::unique_ptr<SceneObject>> roots);
    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return _roots; }
    // Root objects, and with `includeHidden` also those hidden from listings.
    std::vector<SceneObject*> RootObjects(bool includeHidden = false) const;
    SceneObject* FindRoot(const std::string& name) const;

private:
    friend class SceneObject;
    friend class SceneManager;
    friend class Engine;
    friend void KeepAcrossSceneLoads(SceneObject&);
    std::unique_ptr<SceneObject> Release(SceneObject& root);
    void DestroyAllNow();

    std::string _name;
    int _buildIndex;
    bool _loaded = true;
    std::vector<std::unique_ptr<SceneObject>> _roots;
};

}  // namespace engine
