// The authored types the particle tests load: emitters and effect groups.
// Registered before the tests run (and again on each repeat, which is
// harmless).
#include <gtest/gtest.h>

#include "platform/graphics/GraphicsTypes.h"
#include "platform/particles/ParticleTypes.h"

namespace {

class RegisteredTypes : public ::testing::Environment {
public:
    void SetUp() override {
        engine::RegisterGraphicsTypes();
        engine::RegisterParticleTypes();
    }
};

[[maybe_unused]] const auto* const kRegisteredTypes = ::testing::AddGlobalTestEnvironment(new RegisteredTypes);

}  // namespace
