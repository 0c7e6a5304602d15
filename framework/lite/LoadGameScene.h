#pragma once
// LoadGameScene: the loader scene's component. It plays the splash video,
// loads the game scene in the background from the first frame the video
// plays, and lets the game scene take over 0.1 s (`_waitTimeAfterVideoHasEnded`)
// after the video's end, or `_forceLoadTime` (5 s) after start at the latest;
// whichever comes first cancels the other.
//
// Fallbacks, so the game always starts within `_forceLoadTime`:
//   - a clip that cannot be opened: the load starts at once and counts as
//     a video that ended now;
//   - a video that never starts playing: the forced activation starts the
//     load itself.
// A `_sceneToLoad` that is not in the build ends the run with that error
// (Engine::Fail): the error screen and exit code 1, as a broken scene does.
// A tap or a key skips the splash (the scene takes over as soon as it is
// loaded); SetSkipSplash(true) (the --skip-splash option) skips the video
// altogether, for scripted and headless runs.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneManager.h"

namespace engine {
class VideoPlayer;
}

namespace Halvorn::Lite::Bootstrap {

class LoadGameScene : public engine::Component {
public:
    static void SetSkipSplash(bool skip);
    static bool SkipSplash();

    void LoadScene(bool loadAsync);
    void EndReached();
    void ActivateScene();
    void ForceLoadScene();
    void Skip();

    const std::shared_ptr<engine::SceneLoadOperation>& SceneLoad() const { return _sceneLoad; }

    engine::Ref<engine::SceneObject> _loaderConfigContainer;  // authored; editor settings, not read here
    engine::Ref<engine::VideoPlayer> _videoPlayer;           // authored
    engine::LoadMode _loadSceneMode = engine::LoadMode::Single;
    int _sceneToLoad = 1;
    float _waitTimeAfterVideoHasEnded = 0.1f;
    float _forceLoadTime = 5;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    std::shared_ptr<engine::SceneLoadOperation> _sceneLoad;
    engine::ScopedConnection _endConnection, _errorConnection;
    bool _skipped = false;
    bool _failed = false;  // the scene to load is not in the build
};

}  // namespace Halvorn::Lite::Bootstrap
