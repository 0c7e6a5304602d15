/*
 * Fills the scene container with the game's shared services when the scene context runs its
 * installers. Missing authored assets are first replaced by fresh objects, so the instance
 * bindings further down have something to hand out. A binding only records how to obtain a
 * service; building waits for a request or for the container's start.
 */
#include "app/composition/CoreServicesInstaller.h"

#include <memory>

#include "debug/DebugService.h"
#include "app/composition/CompositionTypes.h"
#include "app/composition/DebugStateLink.h"
#include "game/flow/GameStateService.h"
#include "game/flow/GameplayService.h"
#include "game/flow/MetaService.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "services/analytics/AnalyticsManager.h"  // GameplayService's injection needs the whole type
#include "services/haptics/HapticService.h"

void CoreServicesInstaller::InstallBindings(engine::Container& container) {
    // The replacement is stored in the authored field itself, so installing again from this
    // component would reuse it without a second warning.
    if (!gameConfig) {
        engine::Log::Warning("CoreServicesInstaller: no gameConfig authored; using the default configuration", &Object());
        gameConfig = std::make_shared<GameConfig>();
    }
    if (!monsterCatalog) {
        engine::Log::Warning("CoreServicesInstaller: no monsterCatalog authored; using an empty catalog", &Object());
        monsterCatalog = std::make_shared<MonsterCatalog>();
    }
    container.Bind<DebugService>("DebugService").AsSingle();
    // Made after the debug service it follows, as injection would order them.
    container.Bind<GameStateService>("GameStateService").FromFactory([](engine::Container& c) {
        // Resolving here makes the debug service if it does not exist yet, so there is a stream to
        // subscribe to.
        DebugService& debug = c.Resolve<DebugService>();
        auto state = std::make_shared<GameStateService>();
        // Linked before the return, so nobody receives a state that misses debug operations.
        ReloadOnDebugOps(*state, debug);
        return state;
    });
    container.Bind<HapticService>("HapticService").AsSingle();
    container.Bind<MetaService>("MetaService").AsSingle();
    container.Bind<GameConfig>("GameConfig").FromInstance(gameConfig);
    container.Bind<MonsterCatalog>("MonsterCatalog").FromInstance(monsterCatalog);
    container.Bind<GameplayService>("GameplayService").AsSingle().NonLazy();
}

void RegisterCoreServicesInstallerTypes() {
    engine::RegisterComponent<CoreServicesInstaller>("CoreServicesInstaller")
        .Field("gameConfig", &CoreServicesInstaller::gameConfig)
        .Field("monsterCatalog", &CoreServicesInstaller::monsterCatalog);
}
