// The authored types of the debug tests: the flow content set the options test
// plays.
// Registered before the tests run (and again on each repeat, which is
// harmless).
#include <gtest/gtest.h>

#include "debug/DebugTypes.h"
#include "game/combat/CombatTypes.h"
#include "game/flow/FlowTypes.h"
#include "platform/graphics/GraphicsTypes.h"
#include "platform/ui/UITypes.h"

namespace {

class RegisteredTypes : public ::testing::Environment {
public:
    void SetUp() override {
        engine::RegisterGraphicsTypes();
        engine::RegisterUITypes();
        RegisterFlowTypes();
        RegisterCombatTypes();
        RegisterDebugTypes();
    }
};

[[maybe_unused]] const auto* const kRegisteredTypes = ::testing::AddGlobalTestEnvironment(new RegisteredTypes);

}  // namespace
