// The authored types of the summoning tests: the summon UI and the monsters it
// summons.
// Registered before the tests run (and again on each repeat, which is
// harmless).
#include <gtest/gtest.h>

#include "game/combat/CombatTypes.h"
#include "game/flow/FlowTypes.h"
#include "game/summoning/SummoningTypes.h"
#include "platform/anim/AnimTypes.h"
#include "platform/graphics/GraphicsTypes.h"
#include "platform/particles/ParticleTypes.h"
#include "platform/ui/UITypes.h"

namespace {

class RegisteredTypes : public ::testing::Environment {
public:
    void SetUp() override {
        engine::RegisterGraphicsTypes();
        engine::RegisterUITypes();
        engine::RegisterAnimTypes();
        engine::RegisterParticleTypes();
        RegisterFlowTypes();
        RegisterCombatTypes();
        RegisterSummoningTypes();
    }
};

[[maybe_unused]] const auto* const kRegisteredTypes = ::testing::AddGlobalTestEnvironment(new RegisteredTypes);

}  // namespace
