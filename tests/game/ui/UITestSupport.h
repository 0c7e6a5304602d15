#pragma once
// Shared set-up for the screen and HUD tests: the UI fixture with a small
// arena, a reused fight, and helpers to summon and run a duel headless; and a
// scripted tutorial.
#include <memory>
#include <vector>

#include "game/combat/FightScene.h"
#include "game/combat/FightTutorial.h"
#include "game/combat/LevelEnvironment.h"
#include "game/combat/ZanFight.h"
#include "game/combat/ZanMonster.h"
#include "platform/content/Content.h"
#include "platform/core/SceneObject.h"
#include "tests/platform/ui/UIFixture.h"

namespace zan::testing {

// A tutorial whose state the test sets; Progress moves one state on.
class ScriptedTutorial : public FightTutorial {
public:
    explicit ScriptedTutorial(FtueState s, bool enabled = true) : state(s), enabled(enabled) { Connect(this); }
    ~ScriptedTutorial() override { Connect(nullptr); }
    bool Enabled() const override { return enabled; }
    FtueState State() const override { return state; }
    ObserverHandle SubscribeState(StateObserver o) override {
        auto entry = std::make_shared<StateObserver>(std::move(o));
        observers->push_back(entry);
        (*entry)(state);
        std::weak_ptr<List> weak = observers;
        return ObserverHandle([weak, entry] {
            if (auto l = weak.lock()) std::erase(*l, entry);
        });
    }
    void Progress() override {
        ++progressCalls;
        Set(static_cast<FtueState>(static_cast<int>(state) + 1));
    }
    void Set(FtueState s) {
        state = s;
        auto snapshot = *observers;
        for (auto& o : snapshot) (*o)(s);
    }

    FtueState state;
    bool enabled;
    int progressCalls = 0;
    using List = std::vector<std::shared_ptr<StateObserver>>;
    std::shared_ptr<List> observers = std::make_shared<List>();
};

class FightFixture : public UIFixture {
protected:
    FightFixture() {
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

    FightScene* arena = nullptr;
    ZanFight* fight = nullptr;
    std::shared_ptr<ZanFight::FightSpecs> grub;
    engine::TemplateRef ember;
    std::shared_ptr<ZanFight::SummonToken> token;
    engine::ScopedConnection summon = ZanFight::SummonRequested().Add([this](const auto& t) { token = t; });
};

}  // namespace zan::testing
