// The haptics switch's key is the game's; the game's composition names it.
// These tests name one of their own, as a composition would, before any runs.
#include <gtest/gtest.h>

#include "services/haptics/HapticService.h"

namespace {
class SwitchKey : public ::testing::Environment {
public:
    void SetUp() override { HapticService::UseSwitchKey("test_haptics_switch", true); }
};
[[maybe_unused]] const auto* const kSwitchKey = ::testing::AddGlobalTestEnvironment(new SwitchKey);
}  // namespace
