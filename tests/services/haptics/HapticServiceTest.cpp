/*
 * Drives the service's single cues and timed patterns and checks what reaches the controller, in
 * what order and at what game time. A test calls the service, lets time pass and compares the cues
 * the fixture has recorded. Because a cue that falls into its bridge's cool-down is lost, tests
 * that expect several single cues from one service leave 0.2 s between them.
 */
#include "services/haptics/HapticService.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "tests/services/haptics/HapticCueTest.h"

using haptics_test::Cue;
using Type = HapticService::HapticImpactType;
using Notification = HapticService::HapticNotificationType;

namespace {

// The service is built after the base fixture's engine and destroyed before it, and a new one per
// test means no cool-down carries over.
class HapticServiceTest : public haptics_test::HapticCueTest {
protected:
    // Each cue at its due game time, or at most one frame later.
    void ExpectTimes(const std::vector<std::pair<double, const char*>>& expected) {
        // Asserted rather than expected, because the loop below indexes _cues by the expected
        // count.
        ASSERT_EQ(_cues.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(_cues[i].type, expected[i].second);
            // A cue due at 0.3 s passes between 0.299999 and about 0.316668 s; the tiny margin
            // absorbs rounding in the summed frame times.
            EXPECT_GE(_cues[i].gameTime, expected[i].first - 1e-6);
            EXPECT_LE(_cues[i].gameTime, expected[i].first + 1.0 / 60 + 1e-6);
        }
    }
    HapticService _service;
};

TEST_F(HapticServiceTest, SingleCuesPlayAtOnce) {
    _service.Impact(Type::Heavy);
    Seconds(0.2);
    _service.Click();
    Seconds(0.2);
    _service.Impact(Type::Medium);
    Seconds(0.2);
    _service.Notification(Notification::Warning);
    // A click arrives with amplitude 40 and so reads as Light. The warning's 200 matches no impact
    // amplitude, so TypeOf gives the number as text.
    EXPECT_EQ(Types(), (std::vector<std::string>{"Heavy", "Light", "Medium", "200"}));
    ASSERT_EQ(_cues.size(), 4u);
    EXPECT_EQ(_cues[0].durationMs, 80);
    EXPECT_EQ(_cues[1].durationMs, 20);
    EXPECT_EQ(_cues[2].durationMs, 40);
    EXPECT_EQ(_cues[3].durationMs, 120);
}

TEST_F(HapticServiceTest, PatternsKeepTheirTimingOnTheGameClock) {
    struct Case {
        const char* name;
        void (HapticService::*pattern)();
        std::vector<std::pair<double, const char*>> cues;
    };
    // Times count from the pattern's start, not from the previous step: Summon waits 0.3, 0.2 and
    // then 0.1 s.
    const Case cases[] = {
        {"Summon", &HapticService::Summon, {{0, "Light"}, {0.3, "Light"}, {0.5, "Light"}, {0.6, "Heavy"}}},
        {"PlayerSpecial", &HapticService::PlayerSpecial, {{0, "Medium"}, {0.5, "Heavy"}}},
        {"EnemyDied", &HapticService::EnemyDied, {{0, "Heavy"}, {0.5, "Light"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _cues.clear();
        double start = Eng().GameTime();
        (_service.*c.pattern)();
        // One second outlasts the longest pattern, 0.6 s, so no step spills into the next case.
        Seconds(1.0);
        for (auto& cue : _cues) cue.gameTime -= start;
        ExpectTimes(c.cues);
    }
}

TEST_F(HapticServiceTest, PatternWaitsFollowTheTimeScale) {
    Eng().SetTimeScale(0.5);
    double realStart = Eng().RealTime();
    _service.PlayerSpecial();
    Seconds(0.9);  // 0.45 s of game time: the heavy step is still to come
    EXPECT_EQ(Types(), (std::vector<std::string>{"Medium"}));
    // Now 1.1 s have passed in real time, which is 0.55 s on the game clock, just beyond the heavy
    // step at 0.5 s.
    Seconds(0.2);
    EXPECT_EQ(Types(), (std::vector<std::string>{"Medium", "Heavy"}));
    EXPECT_GE(Eng().RealTime() - realStart, 1.0);
    // No start time is subtracted here, so the check relies on the fresh engine's game clock
    // starting at zero.
    ExpectTimes({{0, "Medium"}, {0.5, "Heavy"}});
}

TEST_F(HapticServiceTest, TheSwitchSilencesEveryCue) {
    HapticService::HapticsEnabled().SetValue(false);
    _service.Impact(Type::Heavy);
    _service.Notification(Notification::Error);
    _service.Click();
    _service.Summon();
    _service.PlayerSpecial();
    _service.EnemyDied();
    Seconds(1.0);
    HapticService::HapticsEnabled().SetValue(true);
    Seconds(1.0);  // no pattern was scheduled while off
    EXPECT_TRUE(_cues.empty());
}

TEST_F(HapticServiceTest, TurningTheSwitchOffSilencesTheRestOfARunningPattern) {
    _service.Summon();
    // Stops between the second step at 0.3 s and the third at 0.5 s, so two steps are heard and
    // two are still to come.
    Seconds(0.35);
    HapticService::HapticsEnabled().SetValue(false);
    Seconds(1.0);
    ExpectTimes({{0, "Light"}, {0.3, "Light"}});
}

// Cues that come while the bridge cools down from the previous vibration are
// dropped, not queued.
TEST_F(HapticServiceTest, CuesDuringTheCooldownAreDropped) {
    _service.Impact(Type::Light);
    Seconds(0.05);  // an attack tap 50 ms after a light impact
    _service.Impact(Type::Light);
    Seconds(1.0);
    EXPECT_EQ(Types(), (std::vector<std::string>{"Light"}));
}

TEST_F(HapticServiceTest, OverlappingPatternsBothRunAndDropWhatFallsIntoACooldown) {
    _service.Summon();
    Seconds(0.1);
    // Started 0.1 s late, this pattern has its steps at 0.1 and 0.6 s on the summon's timeline.
    _service.EnemyDied();
    Seconds(1.0);
    // The enemy's final light impact meets the summon's heavy one at 0.6 s,
    // which plays first and so cools the bridge down.
    ExpectTimes({{0, "Light"}, {0.1, "Heavy"}, {0.3, "Light"}, {0.5, "Light"}, {0.6, "Heavy"}});
}

TEST_F(HapticServiceTest, EachServiceHasItsOwnCooldown) {
    HapticService other;
    _service.Impact(Type::Heavy);
    other.Impact(Type::Medium);
    _service.Impact(Type::Light);  // this one's bridge is cooling down
    EXPECT_EQ(Types(), (std::vector<std::string>{"Heavy", "Medium"}));
}

TEST_F(HapticServiceTest, APatternEndsWithItsService) {
    auto service = std::make_unique<HapticService>();
    service->Summon();
    Seconds(0.1);
    // The steps due at 0.3, 0.5 and 0.6 s are still pending here and must not play once their
    // service is gone.
    service.reset();
    Seconds(1.0);
    EXPECT_EQ(Types(), (std::vector<std::string>{"Light"}));
}

}  // namespace
