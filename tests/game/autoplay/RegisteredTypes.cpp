// The autoplay tests play the whole game: every module registers, as in the
// executable.
// Registered before the tests run (and again on each repeat, which is
// harmless).
#include <gtest/gtest.h>

#include "app/composition/GameTypes.h"
#include "app/composition/ServiceSavedKeys.h"

namespace {

class RegisteredTypes : public ::testing::Environment {
public:
    void SetUp() override {
        RegisterGameTypes();
        NameServiceSavedKeys();
    }
};

[[maybe_unused]] const auto* const kRegisteredTypes = ::testing::AddGlobalTestEnvironment(new RegisteredTypes);

}  // namespace
