// The widgets' timings as authored in content: each reaches its own member,
// and a negative one fails to load naming the file and the field.
#include "game/ui/widgets/WidgetTypes.h"

#include <gtest/gtest.h>

#include <string>

#include "game/ui/widgets/BounceField.h"
#include "game/ui/widgets/ButtonPunch.h"
#include "game/ui/widgets/SwitchToggle.h"
#include "tests/support/ScratchContent.h"
#include "tests/support/TestEngine.h"

namespace zan::testing {
namespace {

class WidgetTypesTest : public EngineTest {
protected:
    WidgetTypesTest() { RegisterWidgetTypes(); }
    ScratchContent content;
};

TEST_F(WidgetTypesTest, AuthoredTimingsAreReadAndNegativeOnesRefused) {
    EXPECT_FLOAT_EQ(content.Instantiate<ButtonPunch>("ButtonPunch", R"("punchSeconds": 0.25)").punchSeconds, 0.25f);
    EXPECT_FLOAT_EQ(content.Instantiate<BounceField>("BounceField", R"("bounceSeconds": 0.5)").bounceSeconds, 0.5f);
    EXPECT_FLOAT_EQ(content.Instantiate<SwitchToggle>("SwitchToggle", R"("slideSeconds": 0.75)").slideSeconds, 0.75f);

    struct Case {
        const char* type;
        const char* field;
    };
    for (Case c : {Case{"ButtonPunch", "punchSeconds"}, {"BounceField", "bounceSeconds"}, {"SwitchToggle", "slideSeconds"}}) {
        SCOPED_TRACE(c.type);
        content.ExpectRefused(c.type, std::string("\"") + c.field + "\": -0.1", c.field, "must be at least 0");
    }
}

}  // namespace
}  // namespace zan::testing
