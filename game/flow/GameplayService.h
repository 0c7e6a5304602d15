#pragma once
// GameplayService: created eagerly when the game scene starts. It fixes the
// frame rate at 60, sends the state on from Reload to Intro one frame after
// every Reload, and reports a completed game to analytics whenever the state
// enters Win (then moves the meta level counter on by one).
//
// `money` is the saved "money" with default 0, read-only; the in-game view's
// coin field (GameUI) shows it. The intro screen follows ZanPlayerData instead.
#include "game/saved/SavedKeys.h"
#include "framework/saved/SavedValue.h"
#include "platform/reactive/CompositeDisposable.h"

struct GameConfig;
class GameStateService;
class MetaService;
class MonsterCatalog;
namespace Halvorn::Analytics {
class AnalyticsManager;
}

class GameplayService {
public:
    static constexpr int TargetFrameRate = 60;

    GameplayService() = default;
    GameplayService(const GameplayService&) = delete;
    GameplayService& operator=(const GameplayService&) = delete;

    void Construct(GameStateService& gameStateService, GameConfig& gameConfig, MonsterCatalog& catalog,
                   MetaService& metaService, Halvorn::Analytics::AnalyticsManager& analyticsManager);

    const IReadonlySavedValue<int>& money() const { return moneySave; }

    GameConfig* gameConfig = nullptr;
    GameStateService* gameStateService = nullptr;
    SavedValue<int> moneySave{SavedKeys::Money, SavedKeys::GameplayMoneyDefault};
    // Kept for the earlier prototype's monster levels; the live game does not use it.
    SavedValue<SavedIntDictionary> kaijuLevels{SavedKeys::KaijuLevels, {}};
    MonsterCatalog* catalog = nullptr;

private:
    engine::CompositeDisposable _subscriptions;
};
