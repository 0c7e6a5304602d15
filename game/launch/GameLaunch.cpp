/*
 * Brings the game up in a fixed order that ends with loading the loader scene. Leftover temporary
 * files go first, before the language start reads its saved value. The build list has to be set
 * before LoadScene, which names its scene by an index into that list.
 */
#include "game/launch/GameLaunch.h"

#include "framework/lite/BuildNumberContainer.h"
#include "framework/lite/LoadGameScene.h"
#include "game/controls/KeyBindings.h"
#include "game/flow/PlayerDataProgress.h"
#include "game/language/GameLanguage.h"
#include "framework/saved/SavedValue.h"
#include "platform/content/Content.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/io/Application.h"
#include "platform/io/Storage.h"
#include "platform/sdk/WendrelMax.h"
#include "platform/ui/UI.h"

void GameLaunch::MapKeys(engine::Engine& engine) {
    KeyBindings::Install(engine, engine::Content::LoadAsset<BindingTable>(ControlsPath));
}

void GameLaunch::RemoveLeftoversOfInterruptedSaves() {
    SavedValue<>::RemoveStaleTemporaryFiles();
    // Cleaning up is optional work: a StorageError from the data folder becomes a warning and the
    // launch goes on. A count of 0 is not logged.
    try {
        // The keyed save stores write into the data folder itself.
        const int removed = engine::Storage::RemoveStaleTemporaryFiles(engine::Storage::PersistentDataPath());
        if (removed > 0) engine::Log::Info("Removed " + std::to_string(removed) + " temporary file(s) of interrupted saves");
    } catch (const engine::StorageError& e) {
        engine::Log::Warning(std::string("Temporary files not cleaned up: ") + e.what());
    }
}

void GameLaunch::Start(engine::Engine& engine, bool skipSplash) {
    engine::Log::Info("Zan " + engine::Application::Version() + ", build " +
                      std::to_string(Halvorn::Lite::Utils::BuildNumberContainer::Instance()->BuildNumber()));
    RemoveLeftoversOfInterruptedSaves();
    GameLanguage::Start();
    PlayerDataProgress::Connect();
    engine.Scenes().SetBuildList(engine::Content::BuildList());
    engine::WendrelMax::Start();
    MapKeys(engine);
    // Set before the load is requested, because the loader scene's LoadGameScene goes by this flag
    // when it decides about the splash.
    Halvorn::Lite::Bootstrap::LoadGameScene::SetSkipSplash(skipSplash);
    engine.Scenes().LoadScene(LoaderSceneIndex);
}
