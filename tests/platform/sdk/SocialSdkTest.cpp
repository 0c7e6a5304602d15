/*
 * Drives the social SDK's start-up through engine frames. Init only queues the work: its callback
 * runs on the next frame, whether start-up succeeds or not, and activations count only after a
 * success.
 */
#include "platform/sdk/SocialSdk.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

class SocialSdkTest : public zan::testing::EngineTest {};

TEST_F(SocialSdkTest, InitialisesOnTheNextFrameAndReportsActivations) {
    LogCapture log;
    int completed = 0;
    SocialSdk::Init([&] { ++completed; });
    EXPECT_FALSE(SocialSdk::IsInitialized());
    EXPECT_EQ(completed, 0);
    Frames(1);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(SocialSdk::IsInitialized());
    SocialSdk::ActivateApp();
    EXPECT_EQ(SocialSdk::ActivationCount(), 1);
    EXPECT_TRUE(log.Contains("Social SDK: initialised"));
    EXPECT_TRUE(log.Contains("Social SDK: app activation reported"));
}

TEST_F(SocialSdkTest, FailedInitialisationStillCompletesAndRefusesActivation) {
    // Has to be set before Init. The callback then still runs once, so code waiting on it is not
    // stuck, and IsInitialized is what tells success from failure.
    SocialSdk::SetInitSucceeds(false);
    LogCapture log;
    int completed = 0;
    SocialSdk::Init([&] { ++completed; });
    Frames(1);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(SocialSdk::IsInitialized());
    SocialSdk::ActivateApp();
    EXPECT_EQ(SocialSdk::ActivationCount(), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "activation before initialisation"));
}

}  // namespace
