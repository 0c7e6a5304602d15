#include "services/haptics/native/HapticAndroid.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Log.h"
#include "tests/services/haptics/native/JavaStandIns.h"

using namespace Halvorn::Native;
using haptics_test::JavaStandIns;

namespace {

class HapticAndroidTest : public haptics_test::JavaHapticsTest {};

TEST_F(HapticAndroidTest, EveryCueVibratesWithItsDefaultProfile) {
    struct Case {
        std::function<void(HapticAndroid&)> cue;
        const char* call;
    };
    const Case cases[] = {
        {[](HapticAndroid& h) { h.HapticNotification(HapticNotificationType::Success); }, "vibrate(100,120);"},
        {[](HapticAndroid& h) { h.HapticNotification(HapticNotificationType::Warning); }, "vibrate(120,200);"},
        {[](HapticAndroid& h) { h.HapticNotification(HapticNotificationType::Error); }, "vibrate(180,220);"},
        {[](HapticAndroid& h) { h.HapticImpact(HapticImpactType::Light); }, "vibrate(20,40);"},
        {[](HapticAndroid& h) { h.HapticImpact(HapticImpactType::Medium); }, "vibrate(40,120);"},
        {[](HapticAndroid& h) { h.HapticImpact(HapticImpactType::Heavy); }, "vibrate(80,255);"},
    };
    engine::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        // Empties Calls() for this case but not History(), which the check after the loop needs.
        JavaStandIns::Reset();
        // A new object for each case, as one still cooling down from the previous cue would drop
        // this one.
        HapticAndroid haptics(45);
        EXPECT_TRUE(haptics.HapticSupported());
        c.cue(haptics);
        // The support query once per object, then the one vibration.
        EXPECT_EQ(JavaStandIns::Calls(), std::string("hapticSupported;") + c.call);
    }
    // The activity object was asked for once in the whole process.
    EXPECT_EQ(JavaStandIns::Count(JavaStandIns::History(), "HapticActivity.Instance;"), 1);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(HapticAndroidTest, GivenProfilesReplaceTheDefaults) {
    // The first profile is for Success and the last for Heavy. A nullopt keeps the default, as the
    // warning's 120 ms at 200 shows.
    HapticAndroid haptics(10, HapticProfile{50, 60}, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                          HapticProfile{30, 250});
    haptics.HapticNotification(HapticNotificationType::Success);
    Eng().Step(0.060);  // 50 + 10 ms
    haptics.HapticImpact(HapticImpactType::Heavy);
    Eng().Step(0.040);  // 30 + 10 ms
    haptics.HapticNotification(HapticNotificationType::Warning);
    EXPECT_EQ(JavaStandIns::Calls(), "hapticSupported;vibrate(50,60);vibrate(30,250);vibrate(120,200);");
}

TEST_F(HapticAndroidTest, HeavyImpactsTooCloseTogetherDropTheSecond) {
    HapticAndroid haptics(45);
    haptics.HapticImpact(HapticImpactType::Heavy);
    Eng().Step(0.100);
    haptics.HapticImpact(HapticImpactType::Heavy);  // 100 ms < 80 + 45 ms: dropped, not queued
    // 200 ms after the first impact, past its 125 ms. Had the dropped one restarted the cool-down
    // at 100 ms, it would last until 225 ms and the next impact would be lost as well.
    Eng().Step(0.100);
    EXPECT_EQ(JavaStandIns::Count(JavaStandIns::Calls(), "vibrate(80,255);"), 1);

    haptics.HapticImpact(HapticImpactType::Heavy);
    Eng().Step(0.130);
    haptics.HapticImpact(HapticImpactType::Heavy);  // 130 ms: both play
    // The first, third and fourth impacts.
    EXPECT_EQ(JavaStandIns::Count(JavaStandIns::Calls(), "vibrate(80,255);"), 3);
}

// The cool-down after each cue is its duration + 45 ms, shared by impacts and
// notifications: a light impact just before its end is dropped, one at its end plays.
TEST_F(HapticAndroidTest, TheCooldownLastsTheDurationPlusTheExtraTime) {
    struct Case {
        std::function<void(HapticAndroid&)> cue;
        int cooldownMs;
    };
    const Case cases[] = {
        {[](HapticAndroid& h) { h.HapticNotification(HapticNotificationType::Success); }, 145},
        {[](HapticAndroid& h) { h.HapticNotification(HapticNotificationType::Warning); }, 165},
        {[](HapticAndroid& h) { h.HapticNotification(HapticNotificationType::Error); }, 225},
        {[](HapticAndroid& h) { h.HapticImpact(HapticImpactType::Light); }, 65},
        {[](HapticAndroid& h) { h.HapticImpact(HapticImpactType::Medium); }, 85},
        {[](HapticAndroid& h) { h.HapticImpact(HapticImpactType::Heavy); }, 125},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cooldownMs);
        HapticAndroid haptics(45);
        c.cue(haptics);
        EXPECT_TRUE(haptics.OnCooldown());
        // Stops 5 ms short of the end. For Success that is 140 of 145 ms, and the step of 5 ms
        // below lands exactly on the end.
        Eng().Step((c.cooldownMs - 5) / 1000.0);
        JavaStandIns::Reset();
        haptics.HapticImpact(HapticImpactType::Light);
        EXPECT_EQ(JavaStandIns::Calls(), "");
        Eng().Step(0.005);
        EXPECT_FALSE(haptics.OnCooldown());
        haptics.HapticImpact(HapticImpactType::Light);
        // No support query here: the object made it with its first cue, before the reset.
        EXPECT_EQ(JavaStandIns::Calls(), "vibrate(20,40);");
        // Outlasts the light impact's 65 ms, so no cool-down is pending when the object goes.
        Eng().Step(0.1);
    }
}

TEST_F(HapticAndroidTest, TheCooldownRunsOnTheGameClock) {
    HapticAndroid haptics(45);
    // At scale 0 the game clock stands still, so the cool-down cannot end however long the engine
    // runs.
    Eng().SetTimeScale(0);
    haptics.HapticImpact(HapticImpactType::Light);
    Eng().StepSeconds(1.0);  // a second of real time, none of game time
    haptics.HapticImpact(HapticImpactType::Light);
    EXPECT_EQ(JavaStandIns::Count(JavaStandIns::Calls(), "vibrate"), 1);

    Eng().SetTimeScale(0.5);
    Eng().Step(0.120);  // 60 ms of game time: still cooling down
    haptics.HapticImpact(HapticImpactType::Light);
    EXPECT_EQ(JavaStandIns::Count(JavaStandIns::Calls(), "vibrate"), 1);
    // 10 ms at half speed add 5 ms to the 60, which makes the full 20 + 45 ms.
    Eng().Step(0.010);  // 65 ms
    haptics.HapticImpact(HapticImpactType::Light);
    EXPECT_EQ(JavaStandIns::Count(JavaStandIns::Calls(), "vibrate"), 2);
}

TEST_F(HapticAndroidTest, DestroyedWhileCoolingDownIsSafe) {
    {
        HapticAndroid haptics(45);
        // Leaves a cool-down of 80 + 45 = 125 ms pending when the scope ends; the 200 ms step
        // below runs past it.
        haptics.HapticImpact(HapticImpactType::Heavy);
    }
    Eng().Step(0.2);  // the cool-down's end must not reach the destroyed object
    HapticAndroid next(45);
    next.HapticImpact(HapticImpactType::Light);
    // One vibration from each object: the new one does not inherit the cool-down.
    EXPECT_EQ(JavaStandIns::Count(JavaStandIns::Calls(), "vibrate"), 2);
}

}  // namespace
