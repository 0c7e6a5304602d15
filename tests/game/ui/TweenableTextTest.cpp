/*
 * Checks that TweenableText writes its value into a Text as a whole number with digit grouping,
 * while GetCurrent keeps the exact float.
 */
#include "game/ui/TweenableText.h"

#include <gtest/gtest.h>

#include "tests/platform/ui/UIFixture.h"
#include "tests/support/ShippedTexts.h"

namespace zan::testing {
namespace {

class TweenableTextTest : public UIFixture {
protected:
    TweenableTextTest() { LoadShippedTexts(); }
};

TEST_F(TweenableTextTest, ShowsTheValueRoundedToAWholeNumberWrittenByTheLanguage) {
    auto& text = MakeElement("HP", MakeCanvas(), {0, 0}, {100, 40}).AddComponent<engine::Text>();
    TweenableText number(&text);
    EXPECT_EQ(number.GetCurrent(), 0);
    struct Case {
        float value;
        const char* shown;
    };
    // Halves round away from zero, so 99.5 gives 100 and -2.5 gives -3, while -0.4 becomes 0
    // without a minus sign.
    for (Case c : {Case{0, "0"}, Case{99.4f, "99"}, Case{99.5f, "100"}, Case{-0.4f, "0"}, Case{-2.5f, "-3"},
                   Case{1234.0f, "1,234"}}) {
        number.SetCurrent(c.value);
        EXPECT_EQ(text.GetText(), c.shown) << c.value;
        EXPECT_EQ(number.GetCurrent(), c.value);
    }
}

}  // namespace
}  // namespace zan::testing
