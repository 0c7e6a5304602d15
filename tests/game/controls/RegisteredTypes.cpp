// The authored types of the controls tests: the shipped binding table.
// Registered before the tests run (and again on each repeat, which is
// harmless).
#include <gtest/gtest.h>

#include "game/controls/ControlsTypes.h"
#include "platform/ui/UITypes.h"

namespace {

class RegisteredTypes : public ::testing::Environment {
public:
    void SetUp() override {
        engine::RegisterUITypes();
        RegisterControlsTypes();
    }
};

[[maybe_unused]] const auto* const kRegisteredTypes = ::testing::AddGlobalTestEnvironment(new RegisteredTypes);

}  // namespace
