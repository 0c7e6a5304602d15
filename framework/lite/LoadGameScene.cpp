/*
 * Runs the handover from the splash to the game scene as a background load that is held back until
 * something releases it. OnFirstFrame connects the video's events and starts the latest-time
 * timer, OnFrame starts the load once the video plays and watches for a skip, and the video's end
 * sets a second, short timer. All ways meet in _sceneLoad: LoadScene creates it with activation
 * off, and ActivateScene or ForceLoadScene turns activation on. Each of these two cancels the
 * other's timer.
 */
#include "framework/lite/LoadGameScene.h"

#include "framework/lite/LiteTypes.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/video/VideoPlayer.h"

namespace Halvorn::Lite::Bootstrap {

namespace {
// Shared by all loaders and read in OnFirstFrame, so it has to be set before the loader's first
// frame.
bool g_skipSplash = false;
constexpr const char* kForceLoad = "ForceLoadScene";
constexpr const char* kActivate = "ActivateScene";
}  // namespace

void LoadGameScene::SetSkipSplash(bool skip) { g_skipSplash = skip; }
bool LoadGameScene::SkipSplash() { return g_skipSplash; }

void LoadGameScene::OnFirstFrame() {
    engine::Log::Info("Loader: started");
    if (g_skipSplash) {
        engine::Log::Info("Loader: splash skipped by option");
        // Keeps OnFrame from treating a later key or tap as another skip.
        _skipped = true;
        LoadScene(true);
        ActivateScene();
        return;
    }
    engine::VideoPlayer* video = _videoPlayer.Get();
    if (video) {
        _endConnection = video->EndReached().Add([this](engine::VideoPlayer&) {
            engine::Log::Info("Loader: the splash video ended");
            EndReached();
        });
        // A video that failed may never report playing, which is what OnFrame waits for, so the
        // load is started from here.
        _errorConnection = video->ErrorReceived().Add([this](const std::string& problem) {
            engine::Log::Warning("Loader: no splash video (" + problem + "); loading the game scene now");
            LoadScene(true);
            EndReached();
        });
    }
    // Set before the video is touched, so the time limit holds whichever branch follows.
    Invoke(kForceLoad, _forceLoadTime, [this] { ForceLoadScene(); });
    if (video) {
        video->Play();
    } else {
        engine::Log::Warning("Loader: no video player; loading the game scene now", &Object());
        LoadScene(true);
        EndReached();
    }
}

void LoadGameScene::OnFrame() {
    engine::VideoPlayer* video = _videoPlayer.Get();
    if (!_sceneLoad && video && video->IsPlaying()) LoadScene(true);
    // Input counts only once a load exists, so a key pressed before that does not skip.
    if (!_skipped && _sceneLoad && engine::Engine::Exists()) {
        const engine::Input& input = engine::Engine::Current().GetInput();
        if (input.AnyKeyDown() || input.PointerPressed()) Skip();
    }
}

void LoadGameScene::Skip() {
    if (_skipped) return;
    _skipped = true;
    engine::Log::Info("Loader: splash skipped");
    if (engine::VideoPlayer* video = _videoPlayer.Get()) video->Stop();
    // Skip can also be called from outside, before OnFrame has started the load.
    if (!_sceneLoad) LoadScene(true);
    ActivateScene();
}

void LoadGameScene::LoadScene(bool loadAsync) {
    engine::SceneManager& scenes = engine::Engine::Current().Scenes();
    // Valid indices run from 0 to BuildCount() - 1: with one scene in the build, the default index
    // 1 is already refused.
    if (_sceneToLoad < 0 || _sceneToLoad >= scenes.BuildCount()) {
        // Nothing to hand over to: waiting on would show the last splash
        // frame for ever. The run ends on this error instead.
        if (!_failed)
            engine::Engine::Current().Fail("Loader: no scene at build index " + std::to_string(_sceneToLoad) +
                                           " (the build has " + std::to_string(scenes.BuildCount()) + ")");
        // With no load to show for it, OnFrame calls in again on each frame the video plays; the
        // flag lets Fail run only once.
        _failed = true;
        return;
    }
    if (!loadAsync) {
        scenes.LoadScene(_sceneToLoad, _loadSceneMode);
        return;
    }
    // Several paths ask for the load, and the first one wins; a second operation would load the
    // scene twice.
    if (_sceneLoad) return;
    engine::Log::Info("Loader: loading " + scenes.BuildName(_sceneToLoad) + " in the background");
    _sceneLoad = scenes.LoadSceneAsync(_sceneToLoad, _loadSceneMode);
    // Holds the loaded scene back until ActivateScene or ForceLoadScene lets it in.
    _sceneLoad->allowActivation = false;
    const bool additive = _loadSceneMode == engine::LoadMode::Additive;
    // Captures the mode by value and not `this`, since the loader may be gone with its scene by
    // the time this runs.
    _sceneLoad->onDone = [additive](engine::Scene& scene) {
        if (additive) engine::Engine::Current().Scenes().SetActiveScene(scene);
        engine::Log::Info("Loader: " + scene.Name() + " is active");
    };
}

// With the default times, a video ending at 3 s hands over at 3.1 s. One ending at 4.95 s would do
// so at 5.05 s, so the forced load at 5 s comes first and cancels this timer.
void LoadGameScene::EndReached() { Invoke(kActivate, _waitTimeAfterVideoHasEnded, [this] { ActivateScene(); }); }

void LoadGameScene::ActivateScene() {
    // Without a load there is nothing to release, and the forced load stays scheduled as the
    // fallback.
    if (!_sceneLoad) return;
    _sceneLoad->allowActivation = true;
    CancelInvoke(kForceLoad);
}

void LoadGameScene::ForceLoadScene() {
    if (!_sceneLoad) {
        // The video never started playing: without this the game would wait forever.
        engine::Log::Warning("Loader: the splash video did not start; loading the game scene now", &Object());
        LoadScene(true);
        // LoadScene leaves no operation behind when the index is not in the build, so this must be
        // checked before the use below.
        if (!_sceneLoad) return;
    } else {
        engine::Log::Info("Loader: splash time is up");
    }
    _sceneLoad->allowActivation = true;
    CancelInvoke(kActivate);
}

}  // namespace Halvorn::Lite::Bootstrap

namespace Halvorn::Lite {

void RegisterLoadGameSceneTypes() {
    using Halvorn::Lite::Bootstrap::LoadGameScene;
    engine::RegisterEnum<engine::LoadMode>("LoadSceneMode",
                                           {{"Single", engine::LoadMode::Single}, {"Additive", engine::LoadMode::Additive}});
    engine::RegisterComponent<LoadGameScene>("LoadGameScene")
        .Field("_loaderConfigContainer", &LoadGameScene::_loaderConfigContainer)
        .Field("_videoPlayer", &LoadGameScene::_videoPlayer)
        .Field("_loadSceneMode", &LoadGameScene::_loadSceneMode)
        .Field("_sceneToLoad", &LoadGameScene::_sceneToLoad)
        .Field("_waitTimeAfterVideoHasEnded", &LoadGameScene::_waitTimeAfterVideoHasEnded)
        .Field("_forceLoadTime", &LoadGameScene::_forceLoadTime);
}

}  // namespace Halvorn::Lite
