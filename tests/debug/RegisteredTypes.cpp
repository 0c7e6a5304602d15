// The authored types of the debug tests: the flow content set the options test
// plays.
// Registered before the tests run (and again on each repeat, which is
// harmless).
#include <gtest/gtest.h>

#include "debug/DebugTypes.h"
#include "game/combat/CombatTypes.h"
#include "game/flow/FlowTypes.h"
#include "game/saved/SavedKeys.h"
#include "platform/graphics/GraphicsTypes.h"
#include "platform/ui/UITypes.h"
#include "services/abtest/ABManager.h"
#include "services/haptics/HapticService.h"

namespace {

class RegisteredTypes : public ::testing::Environment {
public:
    void SetUp() override {
        engine::RegisterGraphicsTypes();
        engine::RegisterUITypes();
        RegisterFlowTypes();
        RegisterCombatTypes();
        RegisterDebugTypes();
        // What the game's composition hands the services (NameServiceSavedKeys).
        HapticService::UseSwitchKey(SavedKeys::HapticsEnabled, SavedKeys::HapticsEnabledDefault);
        ABManager::UseKeys(SavedKeys::NewUI, SavedKeys::NewUIDefault, SavedKeys::DebugABKeywords,
                           SavedKeys::DebugABKeywordsDefault);
    }
};

[[maybe_unused]] const auto* const kRegisteredTypes = ::testing::AddGlobalTestEnvironment(new RegisteredTypes);

}  // namespace
