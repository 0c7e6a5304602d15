/*
 * Checks the shared locator that stores one service per type and separately holds objects to keep
 * them alive. Tests go through the same Instance(), so the fixture empties it on both sides of a
 * test. Refusals are read from captured warnings, ownership from a weak pointer.
 */
#include "framework/lite/ServiceLocator.h"

#include <gtest/gtest.h>

#include "framework/lite/ISaveSystem.h"
#include "platform/core/Log.h"
#include "tests/support/TestEngine.h"

using namespace engine;
using Halvorn::Lite::AntiPattern::ServiceLocator;

namespace {

struct Clock {
    int id;
};

class ServiceLocatorTest : public zan::testing::EngineTest {
protected:
    ServiceLocatorTest() { ServiceLocator::Instance().Clear(); }
    ~ServiceLocatorTest() override { ServiceLocator::Instance().Clear(); }
};

TEST_F(ServiceLocatorTest, OneServicePerTypeTheFirstStays) {
    auto& locator = ServiceLocator::Instance();
    LogCapture log;
    std::shared_ptr<Halvorn::Lite::ISaveSystem> store;
    EXPECT_FALSE(locator.TryGetService(store));
    EXPECT_EQ(store, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Service of type Halvorn::Lite::ISaveSystem not found!"));

    auto first = std::make_shared<Clock>(Clock{1});
    locator.RegisterService(first);
    locator.RegisterService(std::make_shared<Clock>(Clock{2}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "already registered!"));
    std::shared_ptr<Clock> found;
    EXPECT_TRUE(locator.TryGetService(found));
    EXPECT_EQ(found, first);
}

TEST_F(ServiceLocatorTest, IndestructibleObjectsAreHeldOnceAndReleased) {
    auto& locator = ServiceLocator::Instance();
    auto obj = std::make_shared<Clock>(Clock{3});
    std::weak_ptr<Clock> watch = obj;
    locator.AddToIndestructible(obj);
    locator.AddToIndestructible(obj);
    // Drops the test's own reference, which leaves the locator as sole owner.
    obj.reset();
    EXPECT_FALSE(watch.expired());
    // lock() makes a temporary owner that dies with this statement, so the next check shows
    // whether the locator still holds a reference.
    locator.RemoveFromNonDestroyable(watch.lock());
    EXPECT_TRUE(watch.expired()) << "added twice, released by one removal";
}

}  // namespace
