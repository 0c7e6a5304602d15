/*
 * Creates the JSON save store and shares the same object with the container, the debug options and
 * this component's own field.
 */
#include "app/composition/GameInstaller.h"

#include "debug/SROptions.h"
#include "framework/lite/SaveSystemJson.h"
#include "app/composition/CompositionTypes.h"
#include "platform/content/TypeRegistry.h"
#include "platform/di/Container.h"
#include "platform/reactive/MessageBroker.h"

void GameInstaller::InstallBindings(engine::Container& container) {
    saveSystem = std::make_shared<Halvorn::Lite::SaveSystemJson>(SaveFileName, true, SaveCooldownSeconds, true,
                                                                  [](bool) {});
    container.Bind<Halvorn::Lite::ISaveSystem>("ISaveSystem").FromInstance(saveSystem);
    // The debug options' "RemoveAllSavedData" clears this store.
    SROptions::AddFrameworkLiteDependencies(saveSystem);
    // Passed as a plain pointer because the broker belongs to the process; code that calls
    // Default() directly and code that gets it injected share one broker.
    container.Bind<engine::MessageBroker>("MessageBroker").FromInstance(&engine::MessageBroker::Default());
}

void RegisterGameInstallerTypes() { engine::RegisterComponent<GameInstaller>("GameInstaller"); }
