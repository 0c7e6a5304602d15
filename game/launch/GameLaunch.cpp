#include "game/launch/GameLaunch.h"

#include "framework/lite/BuildNumberContainer.h"
#include "framework/lite/LoadGameScene.h"
#include "game/flow/SavedValue.h"
#include "game/launch/ContinueKey.h"
#include "platform/content/Content.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/io/Application.h"
#include "platform/io/Storage.h"
#include "platform/sdk/WendrelMax.h"
#include "platform/ui/UI.h"

std::vector<std::pair<engine::Key, std::string>> GameLaunch::Shortcuts() {
    using engine::Key;
    return {{Key::A, "SignA"},           {Key::F, "SignF"},           {Key::I, "SignI"},
            {Key::Space, "AttackButton"}, {Key::Z, "AttackButton"},    {Key::X, "DefendButton"},
            {Key::LeftShift, "DefendButton"}, {Key::E, "SpecialButton"}};
}

std::vector<std::string> GameLaunch::ContinueButtons() { return {"PlayButton", "NextButton", "RetryButton"}; }

std::vector<std::string> GameLaunch::BackButtons() { return {"DialogSkipButton", "BootcampCloseButton"}; }

void GameLaunch::MapKeys(engine::Engine& engine) {
    for (auto& [key, name] : Shortcuts()) engine::UI::MapKey(key, name);
    ContinueKey::Install(engine, engine::Key::Return, ContinueButtons());
    ContinueKey::Install(engine, engine::Key::Escape, BackButtons());
}

void GameLaunch::RemoveLeftoversOfInterruptedSaves() {
    SavedValue<>::RemoveStaleTemporaryFiles();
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
    engine.Scenes().SetBuildList(engine::Content::BuildList());
    engine::WendrelMax::Start();
    MapKeys(engine);
    Halvorn::Lite::Bootstrap::LoadGameScene::SetSkipSplash(skipSplash);
    engine.Scenes().LoadScene(LoaderSceneIndex);
}
