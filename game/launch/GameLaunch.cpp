#include "game/launch/GameLaunch.h"

#include "game/controls/KeyBindings.h"
#include "platform/content/Content.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/sdk/WendrelMax.h"
#include "platform/ui/UI.h"

void GameLaunch::MapKeys(engine::Engine& engine) {
    KeyBindings::Install(engine, engine::Content::LoadAsset<BindingTable>(ControlsPath));
}

void GameLaunch::Start(engine::Engine& engine) {
    engine.Scenes().SetBuildList(engine::Content::BuildList());
    engine::WendrelMax::Start();
    MapKeys(engine);
    engine.Scenes().LoadScene(LoaderSceneIndex);
}
