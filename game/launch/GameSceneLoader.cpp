/*
 * Starts one asynchronous scene load on the component's first frame, provided the authored index
 * lies within the build's scene list.
 */
#include "game/launch/GameSceneLoader.h"

#include "platform/content/TypeRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"

void GameSceneLoader::OnFirstFrame() {
    if (_started) return;
    // Set before the index check, so a bad index is logged once.
    _started = true;
    engine::SceneManager& scenes = engine::Engine::Current().Scenes();
    if (_sceneIndex < 0 || _sceneIndex >= scenes.BuildCount()) {
        engine::Log::Error("GameSceneLoader: no scene at build index " + std::to_string(_sceneIndex), &Object());
        return;
    }
    scenes.LoadSceneAsync(_sceneIndex);
}

ZAN_REGISTER_TYPES {
    engine::RegisterComponent<GameSceneLoader>("GameSceneLoader").Field("_sceneIndex", &GameSceneLoader::_sceneIndex);
}
