/*
 * Turns build indexes into scene loads and unloads for authored controls. Each operation passes
 * its index through the same range check first, so the scene manager only gets indexes from 0 to
 * BuildCount() - 1.
 */
#include "framework/lite/LoadScene.h"

#include "framework/lite/LiteTypes.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

namespace Halvorn::Lite {

namespace {
bool Known(int scene) {
    if (scene >= 0 && scene < engine::Engine::Current().Scenes().BuildCount()) return true;
    engine::Log::Warning("No scene at build index " + std::to_string(scene));
    return false;
}
}  // namespace

void LoadScene::LoadSceneAdditive(int scene) {
    if (Known(scene)) engine::Engine::Current().Scenes().LoadScene(scene, engine::LoadMode::Additive);
}

void LoadScene::LoadSceneNormal(int scene) {
    if (Known(scene)) engine::Engine::Current().Scenes().LoadScene(scene, engine::LoadMode::Single);
}

void LoadScene::UnloadScene(int scene) {
    if (!Known(scene)) return;
    engine::SceneManager& scenes = engine::Engine::Current().Scenes();
    // Unloading needs the live scene, so the index becomes its build name and is looked up by
    // that; null means there is nothing to unload.
    if (engine::Scene* s = scenes.FindScene(scenes.BuildName(scene))) scenes.UnloadScene(*s);
}

void RegisterLoadSceneTypes() { engine::RegisterComponent<Halvorn::Lite::LoadScene>("LoadScene"); }

}  // namespace Halvorn::Lite
