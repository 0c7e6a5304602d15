/*
 * Spawns floating damage numbers from test templates and steps engine frames to check their text,
 * scale, height, opacity and removal. The fixture's content object points template loading at the
 * test data first, so the test bodies can spawn at once. Timing checks add up: each wait continues
 * from the previous one, so a changed wait shifts the expected values after it. Removal is judged
 * by counting scene roots by name, because references into a number are dead once it is gone.
 */
#include "game/combat/presentation/FloatingDamageNumber.h"

#include <gtest/gtest.h>

#include "game/combat/presentation/WorldText.h"
#include "platform/core/Log.h"
#include "platform/graphics/Camera.h"
#include "tests/game/combat/presentation/PresentationTestSupport.h"
#include "tests/support/ScratchContent.h"
#include "tests/support/TestEngine.h"

using namespace presentation_test;
using engine::Vec3;

namespace {

class FloatingDamageNumberTest : public zan::testing::EngineTest {
protected:
    TestContent content;
};

TEST_F(FloatingDamageNumberTest, ShowsTheDamageAsAWholeNumber) {
    struct Case {
        float damage;
        const char* shown;
    };
    // 12.5 becomes 13, so halves round up, and 1234.7 rounds to 1235 before the comma is put in.
    // 0.2 still gives a digit, not an empty text.
    for (Case c : {Case{12.6f, "13"}, {12.4f, "12"}, {12.5f, "13"}, {5, "5"}, {0.2f, "0"}, {1234.7f, "1,235"}})
        EXPECT_EQ(FloatingDamageNumber::Format(c.damage), c.shown) << c.damage;
}

TEST_F(FloatingDamageNumberTest, PopsRisesFadesAndGoesAwayOnTheGameClock) {
    auto* number = FloatingDamageNumber::Spawn(Template("templates/DamageNumber"), 12.6f, {1, 2, 3});
    ASSERT_NE(number, nullptr);
    engine::Transform& t = number->GetTransform();
    WorldText& text = *number->Text();
    EXPECT_EQ(text.Text(), "13");
    EXPECT_EQ(t.Position(), (Vec3{1, 2, 3}));
    EXPECT_EQ(t.Rotation(), engine::Quat::Identity());
    EXPECT_EQ(t.LocalScale(), Vec3::Zero()) << "it starts from nothing";

    Seconds(0.45);  // popped back to its authored scale; the rise has only begun
    EXPECT_NEAR(t.LocalScale().x, 1, 1e-3f);
    EXPECT_NEAR(t.Position().y, 2, 0.1f);
    EXPECT_FLOAT_EQ(text.Alpha(), 1);
    Seconds(0.35);  // 0.8 s: halfway through the fade
    EXPECT_NEAR(text.Alpha(), 0.5f, 0.06f);
    EXPECT_GT(t.Position().y, 3);
    Seconds(0.25);  // 1.05 s
    EXPECT_NEAR(t.Position().y, 22, 1e-3f) << "20 units up";
    EXPECT_NEAR(t.Position().x, 1, 1e-4f);
    EXPECT_FLOAT_EQ(text.Alpha(), 0);

    // At scale 0 three seconds of frames leave game time at 1.05 s. The scale must return to 1
    // before the next waits, or the removal would never come due.
    engine::Time::SetTimeScale(0);
    Seconds(3);
    ASSERT_EQ(CountRoots("DamageNumber"), 1) << "its removal waits on the game clock";
    engine::Time::SetTimeScale(1);
    Seconds(0.85);  // 1.9 s of game time
    EXPECT_EQ(CountRoots("DamageNumber"), 1);
    // 1.9 + 0.15 = 2.05 s; the two counts bracket the removal at about 2 s.
    Seconds(0.15);
    EXPECT_EQ(CountRoots("DamageNumber"), 0) << "gone 1 s after its sequence";
}

TEST_F(FloatingDamageNumberTest, AuthoredTimingsAndRiseShapeItsLife) {
    auto* number = FloatingDamageNumber::Spawn(Template("templates/QuickNumber"), 7, {1, 2, 3});
    ASSERT_NE(number, nullptr);
    engine::Transform& t = number->GetTransform();
    WorldText& text = *number->Text();
    Seconds(0.12);
    EXPECT_NEAR(t.LocalScale().x, 1, 1e-3f) << "a 0.1 s pop";
    EXPECT_LT(text.Alpha(), 1) << "the fade starts with the rise";
    Seconds(0.2);
    EXPECT_NEAR(t.Position().y, 7, 1e-3f) << "5 units up in 0.2 s";
    EXPECT_FLOAT_EQ(text.Alpha(), 0);
    // Elapsed time is 0.12 + 0.2 + 0.1 = 0.42 s after this wait and 0.57 s after the next, on
    // either side of the removal at 0.3 + 0.2 = 0.5 s.
    Seconds(0.1);
    EXPECT_EQ(CountRoots("QuickNumber"), 1);
    Seconds(0.15);
    EXPECT_EQ(CountRoots("QuickNumber"), 0) << "gone 0.2 s after its sequence";
}

TEST_F(FloatingDamageNumberTest, ANegativeDurationIsRefusedWithFileAndField) {
    zan::testing::ScratchContent scratch;
    scratch.ExpectRefused("FloatingDamageNumber", R"("_fadeDuration": -0.1)", "_fadeDuration", "must be at least 0");
    scratch.ExpectRefused("FloatingDamageNumber", R"("_riseDistance": "far")", "_riseDistance", "expected a number");
}

TEST_F(FloatingDamageNumberTest, FacesTheMainCamera) {
    auto& cameraObject = engine::SceneObject::Create("Main Camera");
    cameraObject.AddComponent<engine::Camera>();
    cameraObject.GetTransform().SetLocalEulerAngles({10, 30, 0});
    auto* number = FloatingDamageNumber::Spawn(Template("templates/DamageNumber"), 3, {0, 0, 0});
    ASSERT_NE(number, nullptr);
    Frames(2);
    engine::Quat q = number->GetTransform().Rotation();
    engine::Quat c = cameraObject.GetTransform().Rotation();
    float dot = q.x * c.x + q.y * c.y + q.z * c.z + q.w * c.w;
    // q and -q are the same rotation, so equal unit quaternions may give a dot product of 1 or -1;
    // the sign is dropped.
    EXPECT_NEAR(std::abs(dot), 1, 1e-4f);
}

TEST_F(FloatingDamageNumberTest, ATemplateWithoutTheComponentIsRefused) {
    engine::LogCapture log;
    EXPECT_EQ(FloatingDamageNumber::Spawn(Template("templates/Spark"), 3, {}), nullptr);
    EXPECT_TRUE(log.Contains("has no FloatingDamageNumber"));
    Frames(1);
    EXPECT_EQ(CountRoots("Spark"), 0);
}

}  // namespace
