#pragma once
// The game's authored screens (content/templates/ui) over a real level flow
// (a two-fight level of the test data), with the ad simulator headless. The
// container's injection is stood in for by binding the views to a local
// game state, as their Construct would.
#include <memory>
#include <string>

#include "game/combat/ZanFight.h"
#include "game/combat/ZanMonster.h"
#include "game/flow/Level.h"
#include "game/flow/MonsterCatalog.h"
#include "game/saved/SavedKeys.h"
#include "game/flow/ZanGameControls.h"
#include "game/flow/ZanLevelManager.h"
#include "game/flow/ZanPlayerData.h"
#include "game/ui/AdSimulatorScreen.h"
#include "game/ui/Bootcamp.h"
#include "game/ui/FailUI.h"
#include "game/ui/IntroUI.h"
#include "game/ui/WinUI.h"
#include "game/ui/ZanUIManager.h"
#include "game/ui/ZanUnlockUI.h"
#include "platform/content/Content.h"
#include "platform/core/Find.h"
#include "platform/io/Storage.h"
#include "platform/sdk/AdMediationSdk.h"
#include "platform/sdk/WendrelMax.h"
#include "services/ads/AdManager.h"
#include "tests/game/flow/PlayerProgressConnection.h"
#include "tests/game/ui/UITestSupport.h"
#include "tests/support/ShippedTexts.h"

namespace zan::testing {

class ScreensFixture : public UIFixture {
protected:
    ScreensFixture() {
        AdManager::SetTutorialEnabledQuery([this] { return tutorialEnabled; });
        sim.readiness = engine::AdSimulatorSettings::Readiness::AlwaysReady;
        sim.completeByItself = false;  // the ad screen finishes or closes ads
        engine::AdMediationSdk::Configure(sim);
    }
    ~ScreensFixture() override {
        engine::Content::SetRoot("");
        engine::Content::ClearCache();
    }

    // The authored screens first (they listen for the flow from creation),
    // then the flow on the test data; `frames` lets the first frames run.
    // With `unlockDialog`, the post-battle unlock dialog is placed too.
    void Build(bool unlockDialog = false) {
        LoadShippedTexts();
        engine::Content::SetRoot(ZAN_SOURCE_DIR "/content");
        engine::Content::ClearCache();
        for (const char* t : {"templates/ui/Bootcamp", "templates/ui/FightHUD", "templates/ui/AdScreen"})
            engine::Content::LoadTemplate(t)->Instantiate();
        if (unlockDialog) engine::Content::LoadTemplate("templates/ui/UnlockDialog")->Instantiate();
        auto& screens = engine::Content::LoadTemplate("templates/ui/Screens")->Instantiate();
        manager = screens.GetComponent<ZanUIManager>();
        intro = screens.GetComponentInChildren<IntroUI>(true);
        win = screens.GetComponentInChildren<WinUI>(true);
        fail = screens.GetComponentInChildren<FailUI>(true);
        adScreen = engine::FindComponent<AdSimulatorScreen>(true);
        intro->BindState(state, GameState::Intro, 0);
        intro->BindMoney(ZanPlayerData::MoneyAmount());
        win->BindState(state, GameState::Win, 0);
        fail->BindState(state, GameState::Fail, 0);

        engine::Content::SetRoot(ZAN_SOURCE_DIR "/tests/game/ui/data");
        engine::Content::ClearCache();
        ZanFight::SetLastCompletedLevelSource(nullptr);
        auto& game = engine::SceneObject::Create("Game");
        game.SetActive(false);
        fight = &game.AddComponent<ZanFight>();
        levels = &game.AddComponent<ZanLevelManager>();
        levels->_levelRotation.push_back(engine::Content::LoadAsset<Level>("levels/Meadow"));
        auto& controls = game.AddComponent<ZanGameControls>();
        controls._playerMonsterCatalog = engine::Content::LoadAsset<MonsterCatalog>("tables/PlayerCatalog");
        ember = engine::TemplateRef(engine::Content::LoadTemplate("templates/Ember"));
        controls._defaultMonsters.push_back(ember);
        game.SetActive(true);
        state.SetValue(GameState::Intro);
        Frames(2);
    }

    // Taps a shown, interactable control by name as a player would.
    void TapControl(const std::string& name) {
        engine::Button* b = engine::UI::FindButton(name);
        ASSERT_NE(b, nullptr) << name << " is not there";
        ASSERT_TRUE(b->IsInteractable()) << name;
        Tap(engine::UI::ScreenCentre(*b));
    }
    bool Shown(const std::string& name) {
        engine::Button* b = engine::UI::FindButton(name);
        return b && b->IsInteractable();
    }
    // Summons Ember for the outstanding request and lets the start delay pass.
    void Summon() {
        ASSERT_TRUE(token);
        token->Complete(ember);
        Seconds(ZanFight::StartDelay + 0.1);
        ASSERT_TRUE(fight->Active());
    }
    void WinFight() {
        Summon();
        fight->Fighters().second->TakeDamage(1000);
        Seconds(ZanFight::PostBattleDelay + 0.5);
    }
    void LoseFight() {
        Summon();
        fight->Fighters().first->TakeDamage(1000);
        Seconds(ZanFight::PostBattleDelay + 0.5);
    }
    std::string Saved(const std::string& key) const {
        return engine::Storage::ReadAllText(DataDir() + "/save3/" + key);
    }

    PlayerProgressConnection progress;
    bool tutorialEnabled = false;
    engine::AdSimulatorSettings sim;
    engine::ObservableValue<GameState> state{GameState::Reload};
    ZanUIManager* manager = nullptr;
    IntroUI* intro = nullptr;
    WinUI* win = nullptr;
    FailUI* fail = nullptr;
    AdSimulatorScreen* adScreen = nullptr;
    ZanFight* fight = nullptr;
    ZanLevelManager* levels = nullptr;
    engine::TemplateRef ember;
    std::shared_ptr<ZanFight::SummonToken> token;
    int summons = 0, intros = 0;
    engine::ScopedConnection summon = ZanFight::SummonRequested().Add([this](const auto& t) {
        token = t;
        ++summons;
    });
    engine::ScopedConnection introShown =
        ZanLevelManager::ShowIntroScreen().Add([this](const ZanLevelManager::StartCallback&) { ++intros; });
};

}  // namespace zan::testing
