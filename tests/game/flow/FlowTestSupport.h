#pragma once
// A fixture for the level flow: the small test content set of this folder
// (two levels, a player catalog, default monsters), and helpers that answer
// the flow's hooks the way the screens do and play fights to their end.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/combat/FightScene.h"
#include "game/combat/LevelEnvironment.h"
#include "game/combat/ZanFight.h"
#include "game/combat/ZanMonster.h"
#include "game/flow/Level.h"
#include "game/flow/ZanLevelManager.h"
#include "platform/content/Content.h"
#include "platform/content/Template.h"
#include "platform/core/Event.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "tests/game/flow/PlayerProgressConnection.h"
#include "tests/support/TestEngine.h"

namespace flow_test {

inline std::string DataRoot() { return ZAN_SOURCE_DIR "/tests/game/flow/data"; }

class FlowTest : public zan::testing::EngineTest {
protected:
    FlowTest() {
        engine::Content::SetRoot(DataRoot());
        ZanFight::SetLastCompletedLevelSource(nullptr);
    }
    ~FlowTest() override { engine::Content::SetRoot(""); }

    static engine::TemplateRef Template(const std::string& path) {
        return engine::TemplateRef(engine::Content::LoadTemplate(path));
    }

    // The game object of templates/GameFlow: fight, level manager, game controls.
    engine::SceneObject& InstantiateGame() {
        game = &engine::Content::LoadTemplate("templates/GameFlow")->Instantiate();
        return *game;
    }
    ZanLevelManager& Manager() const { return *game->GetComponent<ZanLevelManager>(); }
    ZanFight& Fight() const { return *game->GetComponent<ZanFight>(); }

    // The intro screen's tap.
    void TapPlay() {
        ASSERT_FALSE(introCallbacks.empty()) << "the intro screen was never asked for";
        introCallbacks.back()();
    }
    // Summons Ember and lets the start delay pass.
    void Summon(const char* monster = "templates/Ember") {
        ASSERT_TRUE(token) << "no summon request";
        token->Complete(Template(monster));
        Seconds(ZanFight::StartDelay + 0.05);
        ASSERT_TRUE(Fight().Active());
    }
    // The first death, then the post-battle delay.
    void EndFight(bool win) {
        auto [player, enemy] = Fight().Fighters();
        ZanMonster* victim = win ? enemy : player;
        ASSERT_NE(victim, nullptr);
        victim->TakeDamage(1e6f);
        Seconds(ZanFight::PostBattleDelay + 0.05);
    }
    std::string EnemyName() const {
        ZanMonster* enemy = Fight().Fighters().second;
        return enemy ? enemy->Name() : std::string();
    }
    // Index of the arena holding the current enemy within the scenery.
    int EnemyArena() const {
        ZanMonster* enemy = Fight().Fighters().second;
        LevelEnvironment* env = Level::EnvironmentInstance();
        if (!enemy || !env) return -1;
        for (std::size_t i = 0; i < env->FightScenes().size(); ++i)
            if (enemy->Object().IsDescendantOf(env->FightScenes()[i]->Object())) return static_cast<int>(i);
        return -1;
    }

    zan::testing::PlayerProgressConnection progress;
    engine::SceneObject* game = nullptr;
    std::vector<ZanLevelManager::StartCallback> introCallbacks;
    int winRequests = 0, failRequests = 0, summonRequests = 0;
    std::shared_ptr<ZanFight::SummonToken> token;

    engine::ScopedConnection introListener = ZanLevelManager::ShowIntroScreen().Add(
        [this](const ZanLevelManager::StartCallback& start) { introCallbacks.push_back(start); });
    engine::ScopedConnection winListener = ZanLevelManager::WinScreenRequested().Add([this](ZanFight&) { ++winRequests; });
    engine::ScopedConnection failListener = ZanLevelManager::FailScreenRequested().Add([this] { ++failRequests; });
    engine::ScopedConnection summonListener = ZanFight::SummonRequested().Add(
        [this](const std::shared_ptr<ZanFight::SummonToken>& t) {
            token = t;
            ++summonRequests;
        });
};

}  // namespace flow_test
