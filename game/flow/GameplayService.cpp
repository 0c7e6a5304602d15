/*
 * Wires the game's automatic state steps in Construct: one subscription answers Reload, the other
 * answers Win. Their callbacks hold references to the services passed in, so those must outlive
 * this object, whose destruction ends both subscriptions.
 */
#include "game/flow/GameplayService.h"

#include <string>

#include "game/flow/GameStateService.h"
#include "game/flow/GameState.h"
#include "game/flow/MetaService.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "services/analytics/AnalyticsManager.h"

void GameplayService::Construct(GameStateService& stateService, GameConfig& config, MonsterCatalog& monsterCatalog,
                                MetaService& metaService, Halvorn::Analytics::AnalyticsManager& analyticsManager) {
    gameConfig = &config;
    catalog = &monsterCatalog;
    gameStateService = &stateService;

    engine::Time::SetTargetFrameRate(TargetFrameRate);

    // The current Reload arrives at once; the step to Intro follows on the
    // next frame (a frame-loop step, not a timer).
    _subscriptions.Add(stateService.state.Where([](const GameState& s) { return s == GameState::Reload; })
                           .DelayFrame(1)
                           .Subscribe([&stateService](const GameState&) { stateService.SetState(GameState::Intro); }));

    // SetState notifies even for an unchanged value, so setting Win twice reports and counts two
    // completions.
    _subscriptions.Add(stateService.state.Where([](const GameState& s) { return s == GameState::Win; })
                           .Subscribe([&metaService, &analyticsManager](const GameState&) {
                               // Read before the step: a counter at 4 is reported as "4" and then
                               // saved as 5.
                               const int level = metaService.currentLevel.Value();
                               analyticsManager.OnGameCompleted(std::to_string(level));
                               // At the largest int the counter stays where it is instead of
                               // overflowing.
                               metaService.currentLevel.SetValue(engine::SaturatingAdd(level, 1));
                           }));
}
