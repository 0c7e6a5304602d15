/*
 * Checks that several ScreenManagers share one Java screen activity, and that reaching it logs
 * nothing.
 */
#include "services/haptics/native/ScreenManager.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "services/haptics/native/ScreenAndroid.h"
#include "tests/services/haptics/native/JavaStandIns.h"

using namespace Halvorn::Native;
using haptics_test::JavaStandIns;

namespace {

class ScreenManagerTest : public haptics_test::JavaHapticsTest {};

TEST_F(ScreenManagerTest, ReachesTheScreenActivityOncePerProcess) {
    engine::LogCapture log;
    ScreenManager first;
    ScreenManager second;
    EXPECT_TRUE(ScreenAndroid::Instance());
    EXPECT_EQ(ScreenAndroid::Instance().Describe(), "com.halvorn.halvornnative.ScreenPropertiesActivity");
    // Reads History, since SetUp clears Calls and an earlier test in the same process may already
    // have fetched the activity.
    EXPECT_EQ(JavaStandIns::Count(JavaStandIns::History(), "ScreenPropertiesActivity.Instance;"), 1);
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
