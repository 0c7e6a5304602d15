// The authored types of the tutorial tests: the tutorial UI and the small fight
// it guides.
// Registered before the tests run (and again on each repeat, which is
// harmless).
#include <gtest/gtest.h>

#include "game/combat/CombatTypes.h"
#include "game/flow/FlowTypes.h"
#include "game/summoning/SummoningTypes.h"
#include "game/tutorial/TutorialTypes.h"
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
        RegisterSummoningTypes();
        RegisterTutorialTypes();
    }
};

[[maybe_unused]] const auto* const kRegisteredTypes = ::testing::AddGlobalTestEnvironment(new RegisteredTypes);

}  // namespace
