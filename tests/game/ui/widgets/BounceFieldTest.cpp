/*
 * Binds a BounceField to a source of values and checks that a new text shows at once while the
 * scale bounces and comes back to one. Each value carries the text and a number for its bounce.
 * The field is tried with a source that already holds a value and with one that only passes values
 * on.
 */
#include "game/ui/widgets/BounceField.h"

#include <gtest/gtest.h>

#include "platform/reactive/ObservableValue.h"
#include "platform/reactive/Subject.h"
#include "tests/platform/ui/UIFixture.h"
#include "tests/support/ShippedTexts.h"

using namespace engine;

namespace zan::testing {
namespace {

class BounceFieldTest : public UIFixture {
protected:
    BounceFieldTest() {
        LoadShippedTexts();
        auto& canvas = MakeCanvas();
        auto& o = MakeElement("Coins", canvas, {0, 0}, {200, 60});
        label = &o.AddComponent<Text>();
        field = &o.AddComponent<BounceField>();
        field->text = label;
        // The bounce acts on the object that also holds the text, which is the one Scale reads.
        field->bounceTransform = &o;
    }
    Vec3 Scale() const { return field->Object().GetTransform().LocalScale(); }
    Text* label;
    BounceField* field;
};

TEST_F(BounceFieldTest, AValueThatIsThereOnBindingShowsAtOnceWithABounce) {
    // An ObservableValue hands over its current value on subscription, so Init alone has to fill
    // the label.
    ObservableValue<BounceField::Value> coins{{LocalText("coins", {TextArg::Number(200)}), 0.1f}};
    field->Init(coins);
    EXPECT_EQ(label->GetText(), "200");
    Frames(4);
    EXPECT_NE(Scale(), Vec3::One()) << "the bounce runs";
    Seconds(0.35);
    EXPECT_EQ(Scale(), Vec3::One()) << "and settles on the base scale";
}

TEST_F(BounceFieldTest, ASecondValueRestartsTheBounceFromTheBaseAndShowsTheLatestText) {
    Subject<BounceField::Value> values;
    field->Init(values.AsObservable());
    values.OnNext({LocalText("coins", {TextArg::Number(1)}), 0.5f});
    Frames(6);
    Vec3 midFirst = Scale();
    EXPECT_NE(midFirst, Vec3::One());
    values.OnNext({LocalText("coins", {TextArg::Number(2)}), 0.5f});
    EXPECT_EQ(label->GetText(), "2");
    EXPECT_EQ(Scale(), Vec3::One()) << "the new bounce starts from the base scale, not mid-bounce";
    Seconds(0.2);  // 0.3 s after the first value: that bounce would be over
    EXPECT_NE(Scale(), Vec3::One()) << "the second bounce still runs";
    // Now 0.35 s after the second value, which is enough for its bounce to end.
    Seconds(0.15);
    EXPECT_EQ(Scale(), Vec3::One());
}

TEST_F(BounceFieldTest, TheBindingEndsWithTheField) {
    Subject<BounceField::Value> values;
    field->Init(values.AsObservable());
    EXPECT_TRUE(values.HasObservers());
    // The subject outlives the field here, so a subscription left behind would call into a
    // destroyed object.
    Destroy(&field->Object());
    Frames(1);
    EXPECT_FALSE(values.HasObservers());
}

}  // namespace
}  // namespace zan::testing
