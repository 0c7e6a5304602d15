// The authored types of the fight tests: monsters, fights and arenas of their
// small content set.
// Registered before the tests run (and again on each repeat, which is
// harmless).
#include <gtest/gtest.h>

#include "game/combat/CombatTypes.h"
#include "game/flow/FlowTypes.h"

namespace {

class RegisteredTypes : public ::testing::Environment {
public:
    void SetUp() override {
        RegisterFlowTypes();
        RegisterCombatTypes();
    }
};

[[maybe_unused]] const auto* const kRegisteredTypes = ::testing::AddGlobalTestEnvironment(new RegisteredTypes);

}  // namespace
