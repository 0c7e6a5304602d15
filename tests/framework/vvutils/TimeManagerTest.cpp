/*
 * Drives the time manager through a stepped engine and checks the time scale and fixed step that
 * come out of its handles. A static call adds a handle and hooks the manager into the frame loop;
 * while hooked, each frame recalculates the scale, and EaseOut starts a handle's way out, after
 * which it is dropped. Requests write nothing themselves, so an effect is read after at least one
 * frame. A frame counts as 1/60 s of real time, which turns frame counts into ease progress: 30
 * frames are half of a 1 s ease.
 */
#include "framework/vvutils/TimeManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "tests/support/TestEngine.h"

using VVUtils::EventLoopConnectedClass;
using VVUtils::TimeManager;

namespace {

class TimeManagerTest : public zan::testing::EngineTest {
protected:
    double Scale() const { return engine::Time::TimeScale(); }
    double Fixed() const { return engine::Time::FixedDeltaTime(); }
    // Looked up at each call rather than stored, because the manager goes with the current engine.
    TimeManager& Mgr() { return TimeManager::instance(); }
    static constexpr double Step = 0.02;  // the engine's default fixed step
};

TEST_F(TimeManagerTest, WithoutHandlesNothingIsWritten) {
    Eng().SetTimeScale(0.7);
    // A scale of 0.7 would make the manager write 0.02 * 0.7 = 0.014, so a surviving 0.03 shows
    // that nothing was recalculated.
    Eng().SetFixedDeltaTime(0.03);
    EXPECT_FALSE(Mgr().Hooked());
    Frames(5);
    EXPECT_DOUBLE_EQ(Scale(), 0.7);
    EXPECT_DOUBLE_EQ(Fixed(), 0.03);
}

TEST_F(TimeManagerTest, PauseGameEasesToZeroInRealTimeAndEaseOutRestoresAndUnhooks) {
    // The ease has to run on real time: the game clock slows down with the scale and could not
    // carry it to the end.
    auto pause = TimeManager::PauseGame(0.8f);
    EXPECT_TRUE(Mgr().Hooked());
    EXPECT_DOUBLE_EQ(Scale(), 1.0) << "written only by the per-frame recalculation";
    Frames(1);
    EXPECT_NEAR(Scale(), 1 - (1 / 60.0) / 0.8, 1e-5);
    // 24 frames in all are 0.4 s, half of the 0.8 s ease.
    Frames(23);
    EXPECT_NEAR(Scale(), 0.5, 1e-5);
    EXPECT_NEAR(Fixed(), Step * 0.5, 1e-6) << "fixed step follows slow motion";
    // 49 frames in all, one past the 48 that make 0.8 s, so the exact comparison with zero does
    // not hang on rounding.
    Frames(25);
    EXPECT_DOUBLE_EQ(Scale(), 0.0);
    double frozen = engine::Time::GameTime();
    Frames(30);
    EXPECT_DOUBLE_EQ(engine::Time::GameTime(), frozen) << "the game clock stands while paused";

    pause->EaseOut(0);  // raised to 0.001 s: back to 1 at the next frame
    Frames(1);
    EXPECT_DOUBLE_EQ(Scale(), 1.0);
    EXPECT_NEAR(Fixed(), Step, 1e-9);
    EXPECT_FALSE(Mgr().Hooked());
    EXPECT_EQ(Mgr().HandleCount(), 0u);
    Frames(1);
    EXPECT_EQ(EventLoopConnectedClass::HookFor(EventLoopConnectedClass::EventType::Update), nullptr);

    Eng().SetTimeScale(0.4);
    Frames(3);
    EXPECT_DOUBLE_EQ(Scale(), 0.4) << "unhooked: the scale is left alone";
}

// Multipliers are combined first, then an override replaces the result, the latest one winning.
// The fixed step is 0.02 times the scale, with the scale capped at 1: 0.25 gives 0.005, while 2
// and 3 leave it at 0.02.
TEST_F(TimeManagerTest, HandlesCombineMultipliersThenOverrides) {
    struct Case {
        const char* name;
        std::vector<float> multiply;
        std::vector<float> overrides;
        double scale;
        double fixed;
    };
    const Case cases[] = {
        {"two halves", {0.5f, 0.5f}, {}, 0.25, Step * 0.25},
        {"half then override 2", {0.5f}, {2.f}, 2.0, Step},
        {"overrides 0.3 then 0.7", {}, {0.3f, 0.7f}, 0.7, Step * 0.7},
        {"speed-up keeps the step", {3.f}, {}, 3.0, Step},
    };
    for (const Case& c : cases) {
        std::vector<std::shared_ptr<VVUtils::TimeHandle>> handles;
        for (float m : c.multiply) handles.push_back(TimeManager::ModifyTime(m));
        for (float o : c.overrides) handles.push_back(TimeManager::OverrideTime(o));
        Frames(1);  // ease 0: in full force at the first recalculation
        EXPECT_NEAR(Scale(), c.scale, 1e-6) << c.name;
        EXPECT_NEAR(Fixed(), c.fixed, 1e-7) << c.name;
        // Empties the manager and brings the scale back to 1, so the next case does not inherit
        // these handles.
        for (auto& h : handles) h->EaseOut(0);
        Frames(1);
        EXPECT_FALSE(Mgr().Hooked()) << c.name;
        EXPECT_DOUBLE_EQ(Scale(), 1.0) << c.name;
    }
}

TEST_F(TimeManagerTest, EasingOutTheLaterOverrideLeavesTheEarlier) {
    auto a = TimeManager::OverrideTime(0.3f);
    auto b = TimeManager::OverrideTime(0.7f);
    Frames(1);
    EXPECT_NEAR(Scale(), 0.7, 1e-6);
    b->EaseOut(0);
    Frames(1);
    EXPECT_NEAR(Scale(), 0.3, 1e-6);
    EXPECT_EQ(Mgr().HandleCount(), 1u);
    EXPECT_TRUE(Mgr().Hooked());
}

TEST_F(TimeManagerTest, OverrideEasesFromTheResultBeforeIt) {
    auto half = TimeManager::ModifyTime(0.5f);
    auto over = TimeManager::OverrideTime(1.5f, 1.0f);
    Frames(30);  // override half way: 0.5 + (1.5 - 0.5) * 0.5
    EXPECT_NEAR(Scale(), 1.0, 1e-5);
    Frames(30);
    EXPECT_NEAR(Scale(), 1.5, 1e-6);
}

// The result is 1 + (modifier - 1) * progress with the current modifier, and SetModifier does not
// restart the ease: 0.75 at 30 frames with 0.5, 0.25 at 45 with 0, and 2 at 60. Once the ease is
// over, a new modifier applies in full at the next frame.
TEST_F(TimeManagerTest, ActiveHandleFollowsItsModifierDuringTheEase) {
    auto h = TimeManager::GetActiveHandle(0.5f, 1.0f);
    Frames(30);
    EXPECT_NEAR(Scale(), 0.75, 1e-5);
    h->SetModifier(0);
    Frames(15);
    EXPECT_NEAR(Scale(), 0.25, 1e-5);
    h->SetModifier(2);
    Frames(15);
    EXPECT_NEAR(Scale(), 2.0, 1e-5);
    Frames(1);
    h->SetModifier(0.1f);
    Frames(1);
    EXPECT_NEAR(Scale(), 0.1, 1e-6);
}

TEST_F(TimeManagerTest, EaseOutDuringTheEaseInStartsFromTheFullValue) {
    auto h = TimeManager::ModifyTime(0, 1.0f);
    Frames(30);
    EXPECT_NEAR(Scale(), 0.5, 1e-5);
    // The ease-in had only reached 0.5, but the way out runs from the modifier 0 up to 1: 1/60
    // after one frame, 30/60 after thirty.
    h->EaseOut(1.0f);
    Frames(1);
    EXPECT_NEAR(Scale(), 1 / 60.0, 1e-5) << "jumps to the full value, then eases back";
    Frames(29);
    EXPECT_NEAR(Scale(), 0.5, 1e-5);
    Frames(31);
    EXPECT_DOUBLE_EQ(Scale(), 1.0);
    EXPECT_FALSE(Mgr().Hooked());
}

TEST_F(TimeManagerTest, SecondEaseOutIsIgnoredByPlainHandlesAndRefusedByActiveOnes) {
    auto plain = TimeManager::ModifyTime(0);
    // A modifier of 1 is neutral, so the measured scale comes from the plain handle alone.
    auto active = TimeManager::GetActiveHandle(1);
    Frames(1);
    plain->EaseOut(1.0f);
    active->EaseOut(1.0f);
    Frames(30);
    plain->EaseOut(0);  // ignored: the first timing stands
    try {
        active->EaseOut(0);
        FAIL() << "expected an error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Handle has been used already!");
    }
    // The state is reached through the base class; it must still be Out after the refused call.
    auto& base = dynamic_cast<TimeManager::TimeHandleBase&>(*active);
    EXPECT_EQ(base.State(), TimeManager::EasingState::Out);
    // 31 frames after the first EaseOut. Had the second one counted, the scale would be 1 here.
    Frames(1);
    EXPECT_NEAR(Scale(), 31 / 60.0, 1e-5);
    EXPECT_EQ(Mgr().HandleCount(), 2u);
    Frames(30);
    EXPECT_EQ(Mgr().HandleCount(), 0u);
}

TEST_F(TimeManagerTest, NewHandleAfterUnhookingHooksAgain) {
    TimeManager::ModifyTime(0.5f)->EaseOut(0);
    Frames(2);
    EXPECT_FALSE(Mgr().Hooked());
    auto h = TimeManager::ModifyTime(0.25f);
    Frames(1);
    EXPECT_TRUE(Mgr().Hooked());
    EXPECT_NEAR(Scale(), 0.25, 1e-6);
}

// Uses no fixture because it needs two engines in turn: the inner scope ends the first before the
// second is built, while the kept handle outlives the first.
TEST(TimeManagerEngineTest, ANewEngineGetsAFreshManager) {
    // Handles of a finished engine (an earlier run or test) must not carry over.
    std::shared_ptr<VVUtils::TimeHandle> kept;
    {
        engine::Engine first;
        kept = TimeManager::PauseGame();
        first.StepFrames(1);
        EXPECT_EQ(TimeManager::instance().HandleCount(), 1u);
        EXPECT_DOUBLE_EQ(engine::Time::TimeScale(), 0.0);
    }
    engine::Engine second;
    EXPECT_EQ(TimeManager::instance().HandleCount(), 0u);
    EXPECT_FALSE(TimeManager::instance().Hooked());
    second.StepFrames(2);
    EXPECT_DOUBLE_EQ(engine::Time::TimeScale(), 1.0);
    kept->EaseOut(0);  // the old handle is inert
    second.StepFrames(1);
    EXPECT_EQ(TimeManager::instance().HandleCount(), 0u);
}

}  // namespace
