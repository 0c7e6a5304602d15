#include "services/haptics/native/HapticManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/native/NativePlatform.h"
#include "platform/native/VirtualController.h"
#include "services/haptics/native/HapticAndroid.h"
#include "tests/services/haptics/native/JavaStandIns.h"

using namespace Halvorn::Native;
using haptics_test::JavaStandIns;

namespace {

// Records the cues that reach the platform implementation.
class RecordingNative : public IHapticNative {
public:
    // Keeps a reference to the caller's list, which must outlive the manager that owns this
    // object.
    RecordingNative(bool supported, std::vector<std::string>& cues) : _supported(supported), _cues(cues) {}
    bool HapticSupported() const override { return _supported; }
    void HapticNotification(HapticNotificationType type) override {
        _cues.push_back("notification " + std::to_string(static_cast<int>(type)));
    }
    void HapticImpact(HapticImpactType type) override { _cues.push_back("impact " + std::to_string(static_cast<int>(type))); }

private:
    bool _supported;
    std::vector<std::string>& _cues;
};

TEST(HapticManager, ForwardsOnlyWhenSupportedAndEnabled) {
    struct Case {
        bool supported, enabled;
    };
    // The four combinations cover the whole truth table; just the first may let cues through.
    for (Case c : {Case{true, true}, Case{true, false}, Case{false, true}, Case{false, false}}) {
        SCOPED_TRACE(testing::Message() << "supported " << c.supported << ", enabled " << c.enabled);
        // Declared before the manager, so it is destroyed after the object that refers to it.
        std::vector<std::string> cues;
        HapticManager manager(c.enabled, std::make_unique<RecordingNative>(c.supported, cues));
        EXPECT_EQ(manager.HapticSupported(), c.supported);
        EXPECT_EQ(manager.HapticEnabled(), c.enabled);
        EXPECT_EQ(manager.HapticOn(), c.supported && c.enabled);
        manager.HapticImpact(HapticImpactType::Heavy);
        manager.HapticNotification(HapticNotificationType::Error);
        // Both 2s are enum values, Heavy and Error; the list also proves the order of the calls.
        if (c.supported && c.enabled) EXPECT_EQ(cues, (std::vector<std::string>{"impact 2", "notification 2"}));
        else EXPECT_TRUE(cues.empty());
    }
}

class HapticManagerOnAndroid : public haptics_test::JavaHapticsTest {
protected:
    // The chosen platform is process-wide, so it is put back here, or a later test would inherit
    // Android. The base TearDown then ends the engine.
    void TearDown() override {
        engine::NativePlatform::Reset();
        JavaHapticsTest::TearDown();
    }
};

// A device without haptics: after the support query nothing else reaches Java.
TEST_F(HapticManagerOnAndroid, AnUnsupportedDeviceIsOnlyAsked) {
    // Comes before the manager exists, so that its support query gets the negative answer.
    JavaStandIns::ReportUnsupported();
    HapticManager manager(true, std::make_unique<HapticAndroid>(45));
    EXPECT_FALSE(manager.HapticSupported());
    EXPECT_FALSE(manager.HapticOn());
    manager.HapticImpact(HapticImpactType::Heavy);
    // Half a second outlasts the cooldowns seen in these tests, so the later cues are stopped by
    // the missing support and not by the time since the first.
    Eng().Step(0.5);
    manager.HapticNotification(HapticNotificationType::Success);
    manager.HapticImpact(HapticImpactType::Light);
    // One entry although support was read several times: the answer is remembered.
    EXPECT_EQ(JavaStandIns::Calls(), "hapticSupported;");
}

TEST_F(HapticManagerOnAndroid, DisabledManagerPlaysNothingOnASupportingDevice) {
    HapticManager manager(false, std::make_unique<HapticAndroid>(45));
    EXPECT_TRUE(manager.HapticSupported());
    EXPECT_FALSE(manager.HapticOn());
    manager.HapticImpact(HapticImpactType::Heavy);
    manager.HapticNotification(HapticNotificationType::Warning);
    EXPECT_EQ(JavaStandIns::Calls(), "hapticSupported;");
}

TEST_F(HapticManagerOnAndroid, TheDefaultOnAndroidIsTheJavaBridgeWithTheDefaultCooldown) {
    // Must precede the constructor, which selects its implementation from this setting.
    engine::NativePlatform::Set(engine::NativePlatformKind::Android);
    HapticManager manager(true);
    EXPECT_TRUE(manager.HapticOn());
    manager.HapticImpact(HapticImpactType::Medium);
    Eng().Step(0.080);
    manager.HapticImpact(HapticImpactType::Medium);  // within 40 + 45 ms: dropped
    // 80 + 5 = 85 ms reaches the end of Medium's 40 + 45, so Light plays.
    Eng().Step(0.005);
    manager.HapticImpact(HapticImpactType::Light);
    EXPECT_EQ(JavaStandIns::Calls(), "hapticSupported;vibrate(40,120);vibrate(20,40);");
}

class HapticManagerOnDesktop : public zan::testing::EngineTest {};

TEST_F(HapticManagerOnDesktop, TheDefaultOnDesktopRumblesTheController) {
    std::vector<int> strengths;
    engine::VirtualController pad([&](std::uint16_t low, std::uint16_t) {
        if (low) strengths.push_back(low);  // a rumble's end reports 0
    });
    ASSERT_TRUE(pad.Attached());
    HapticManager manager(true);
    EXPECT_TRUE(manager.HapticOn());
    manager.HapticImpact(HapticImpactType::Heavy);
    // Full strength: 255 * 257 = 65535.
    EXPECT_EQ(strengths, (std::vector<int>{0xFFFF}));
    Eng().Step(0.100);
    manager.HapticImpact(HapticImpactType::Heavy);  // within 80 + 45 ms: dropped
    // 100 + 25 = 125 ms completes Heavy's 80 + 45, so Success is heard.
    Eng().Step(0.025);
    manager.HapticNotification(HapticNotificationType::Success);
    EXPECT_EQ(strengths, (std::vector<int>{0xFFFF, 120 * 257}));
}

}  // namespace
