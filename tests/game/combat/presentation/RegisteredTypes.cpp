// The authored types of the presentation tests: the shipped monster templates
// with their animators, effects and camera impulses.
// Registered before the tests run (and again on each repeat, which is
// harmless).
#include <gtest/gtest.h>

#include "game/audio/AudioTypes.h"
#include "game/combat/CombatTypes.h"
#include "game/combat/presentation/PresentationTypes.h"
#include "game/flow/FlowTypes.h"
#include "platform/anim/AnimTypes.h"
#include "platform/cameras/CameraTypes.h"
#include "platform/graphics/GraphicsTypes.h"
#include "platform/particles/ParticleTypes.h"

namespace {

class RegisteredTypes : public ::testing::Environment {
public:
    void SetUp() override {
        engine::RegisterGraphicsTypes();
        engine::RegisterAnimTypes();
        engine::RegisterParticleTypes();
        engine::RegisterCameraTypes();
        RegisterFlowTypes();
        RegisterCombatTypes();
        RegisterPresentationTypes();
        RegisterAudioTypes();  // the monsters' templates bind sound cues
    }
};

[[maybe_unused]] const auto* const kRegisteredTypes = ::testing::AddGlobalTestEnvironment(new RegisteredTypes);

}  // namespace
