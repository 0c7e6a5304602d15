// The authored drawing types the graphics tests load.
// Registered before the tests run (and again on each repeat, which is
// harmless).
#include <gtest/gtest.h>

#include "platform/graphics/GraphicsTypes.h"

namespace {

class RegisteredTypes : public ::testing::Environment {
public:
    void SetUp() override {
        engine::RegisterGraphicsTypes();
    }
};

[[maybe_unused]] const auto* const kRegisteredTypes = ::testing::AddGlobalTestEnvironment(new RegisteredTypes);

}  // namespace
