#pragma once
// Shared set-up for the screen and HUD tests: the UI fixture with a small
// arena, a reused fight, and helpers to summon and run a duel headless; and a
// scripted tutorial.
#include <memory>
#include <vector>

#include "game/combat/FightScene.h"
#include "game/tutorial/TutorialSteps.h"
#include "game/combat/LevelEnvironment.h"
#include "game/combat/ZanFight.h"
#include "game/combat/ZanMonster.h"
#include "platform/content/Content.h"
#include "platform/core/SceneObject.h"
#include "tests/game/tutorial/FakeTutorialSteps.h"
#include "tests/game/flow/PlayerProgressConnection.h"
#include "tests/platform/ui/UIFixture.h"
#include "tests/support/ShippedTexts.h"

namespace zan::testing {

// A tutorial whose state the test sets.
using ScriptedTutorial = tutorial_test::FakeTutorialSteps;

class FightFixture : public UIFixture {
protected:
    FightFixture() {
        LoadShippedTexts();
        engine::Content::SetRoot(ZAN_SOURCE_DIR "/tests/game/ui/data");
        engine::Content::ClearCache();
        ZanFight::SetLastCompletedLevelSource(nullptr);
        auto& scenery = engine::Content::LoadTemplate("templates/Arena")->Instantiate();
        arena = scenery.GetComponent<LevelEnvironment>()->FightScenes().at(0).Get();
        fight = &engine::SceneObject::Create("Game").AddComponent<ZanFight>();
        grub = std::make_shared<ZanFight::FightSpecs>();
        grub->EnemyTemplate = Template("templates/Grub");
        ember = Template("templates/Ember");
    }
    ~FightFixture() override {
        engine::Content::SetRoot("");
        engine::Content::ClearCache();
    }
    static engine::TemplateRef Template(const char* path) {
        return engine::TemplateRef(engine::Content::LoadTemplate(path));
    }
    // Sets up the arena, summons Ember; the duel is active afterwards.
    void StartDuel() {
        fight->SetupFightScene(arena, grub, false);
        fight->StartSummoning();
        token->Complete(ember);
        Seconds(ZanFight::StartDelay + 0.05);
    }
    ZanMonster& Player() const { return *fight->Fighters().first; }
    ZanMonster& Enemy() const { return *fight->Fighters().second; }
    // Lets the player's normal attack cool down, then attacks.
    void PlayerHits() {
        while (!Player().NormalAttack().IsAvailable()) Frames(1);
        fight->PlayerAttack();
    }

    PlayerProgressConnection progress;
    FightScene* arena = nullptr;
    ZanFight* fight = nullptr;
    std::shared_ptr<ZanFight::FightSpecs> grub;
    engine::TemplateRef ember;
    std::shared_ptr<ZanFight::SummonToken> token;
    engine::ScopedConnection summon = ZanFight::SummonRequested().Add([this](const auto& t) { token = t; });
};

}  // namespace zan::testing
