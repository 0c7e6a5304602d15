// The authored types of the sound tests: the cue table and the small fight
// arena they play on.
// Registered before the tests run (and again on each repeat, which is
// harmless).
#include <gtest/gtest.h>

#include "game/audio/AudioTypes.h"
#include "game/combat/CombatTypes.h"
#include "game/controls/ControlsTypes.h"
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
        RegisterControlsTypes();
        RegisterCombatTypes();
        RegisterAudioTypes();
    }
};

[[maybe_unused]] const auto* const kRegisteredTypes = ::testing::AddGlobalTestEnvironment(new RegisteredTypes);

}  // namespace
