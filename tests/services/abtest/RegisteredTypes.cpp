// The authored types of the A/B tests: the shipped skins and fonts, skin images
// on UI.
// Registered before the tests run (and again on each repeat, which is
// harmless).
#include <gtest/gtest.h>

#include "platform/ui/UITypes.h"
#include "services/abtest/ABManager.h"
#include "services/abtest/ABTestTypes.h"

namespace {

class RegisteredTypes : public ::testing::Environment {
public:
    void SetUp() override {
        engine::RegisterUITypes();
        RegisterABTestTypes();
        // The keys are the game's; these tests name their own, as the
        // game's composition would.
        ABManager::UseKeys("test_new_ui", 1, "test_debug_keywords", "");
    }
};

[[maybe_unused]] const auto* const kRegisteredTypes = ::testing::AddGlobalTestEnvironment(new RegisteredTypes);

}  // namespace
