#pragma once
// CoreServicesInstaller: registers the game's shared services in the game
// scene's container, each as one instance for the scene:
//   DebugService, GameStateService, HapticService, MetaService   made on first request
//   GameConfig, MonsterCatalog                                   the authored instances
//   GameplayService                                              made eagerly at start
// Making GameplayService makes, in dependency order, the DebugService, the
// GameStateService (state Reload, following the debug operations) and the
// MetaService; the analytics manager
// it needs comes from the analytics installer of the same scene.
#include "game/flow/GameConfig.h"
#include "game/flow/MonsterCatalog.h"
#include "platform/content/ContentRefs.h"
#include "platform/core/Component.h"
#include "platform/di/Installer.h"

class CoreServicesInstaller : public engine::Component, public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;

    // Authored settings. Left empty, a default configuration or an empty
    // catalog is registered instead (with a warning).
    engine::AssetRef<GameConfig> gameConfig;
    engine::AssetRef<MonsterCatalog> monsterCatalog;
};
