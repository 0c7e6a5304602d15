#pragma once
// SceneManager: the build list of scenes, loading (at once or in the
// background with held activation; single or additive), the active scene and
// unloading. A single load destroys every other scene except the persistent
// one that holds objects kept across scene loads; like any destruction, the
// old objects go at the end of the frame.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene;

enum class LoadMode { Single, Additive };

// Progress of a background load. Activation waits while `allowActivation`
// is false; progress stops at 0.9 until then, and reaches 1 when done.
class SceneLoadOperation {
public:
    bool allowActivation = true;
    float Progress() const { return _progress; }
    bool IsDone() const { return _done; }
    Scene* LoadedScene() const { return _scene; }
    std::function<void(Scene&)> onDone;  // called once, after activation

private:
    friend class SceneManager;
    int _buildIndex = 0;
    int _framesWaited = 0;
    LoadMode _mode = LoadMode::Single;
    float _progress = 0;
    bool _done = false;
    Scene* _scene = nullptr;
};

struct SceneBuildEntry {
    std::string name;
    std::function<void(Scene&)> populate;  // creates the scene's root objects
};

class SceneManager {
public:
    SceneManager();
    ~SceneManager();

    void SetBuildList(std::vector<SceneBuildEntry> entries);
    int BuildCount() const { return static_cast<int>(_build.size()); }
    const std::string& BuildName(int index) const { return _build.at(index).name; }

    // Loads now; the new scene's objects exist when this returns.
    Scene& LoadScene(int buildIndex, LoadMode mode = LoadMode::Single);
    Scene& LoadScene(const std::string& name, LoadMode mode = LoadMode::Single);
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(int buildIndex, LoadMode mode = LoadMode::Single);
    // Some LoadSceneAsync has not finished yet.
    bool LoadsPending() const { return !_loads.empty(); }
    // Destroys the scene's objects at the end of the frame, then drops it.
    void UnloadScene(Scene& scene);

    // New objects made in code go to the active scene.
    Scene& ActiveScene() const { return *_active; }
    void SetActiveScene(Scene& scene);
    // Created on first use; never unloaded by single loads.
    Scene& PersistentScene();
    // Loaded scenes, oldest first (the persistent one included once made).
    std::vector<Scene*> LoadedScenes() const;
    Scene* FindScene(const std::string& name) const;
    // A scene made in code, not from the build list.
    Scene& CreateScene(const std::string& name);

private:
    friend class Engine;
    void AdvanceLoads();      // each frame, before end-of-frame work
    void DropUnloaded();      // end of frame, after the destruction queue
    void BeginUnload(Scene& scene);

    std::vector<SceneBuildEntry> _build;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::vector<std::shared_ptr<SceneLoadOperation>> _loads;
    Scene* _active = nullptr;
    Scene* _persistent = nullptr;
};

}  // namespace engine
