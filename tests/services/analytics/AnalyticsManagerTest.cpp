/*
 * Checks how events travel from the manager's calls through its streams to the analytics provider,
 * here backed by a fake that records each call as text. Events sent before initialisation wait in
 * a queue shared by all managers and are replayed once one of them is initialised; later events go
 * straight through. Settings decide whether a provider exists and whether anything is logged,
 * while consent decides whether the provider receives events. A restart of the engine empties the
 * queue.
 */
#include "services/analytics/AnalyticsManager.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Log.h"
#include "services/analytics/AnalyticsSettings.h"
#include "tests/services/analytics/FakeAnalyticsWrapper.h"
#include "tests/support/TestEngine.h"

using Halvorn::Analytics::AnalyticsManager;
using Halvorn::Analytics::AnalyticsSettings;
using zan::testing::FakeAnalyticsWrapper;
using Strings = std::vector<std::string>;

namespace {

// The default keys are enough for a provider to be created. The texts are pasted into the JSON
// unescaped, so they must not contain quotes or backslashes.
AnalyticsSettings Settings(bool logging, const char* androidGame = "g", const char* androidSecret = "s") {
    std::string text = std::string(R"({"_gameAnalyticsAndroidGameKey":")") + androidGame +
                       R"(","_gameAnalyticsAndroidSecretKey":")" + androidSecret +
                       R"(","_loggingEnabled":)" + (logging ? "true" : "false") + "}";
    return AnalyticsSettings::FromJson(text, "test settings");
}

class AnalyticsManagerTest : public zan::testing::EngineTest {
protected:
    // Shared with the manager under test, so the recorded calls can be read from here at any
    // point.
    std::shared_ptr<FakeAnalyticsWrapper> wrapper = std::make_shared<FakeAnalyticsWrapper>();
};

TEST_F(AnalyticsManagerTest, QueuedEventsAreReplayedInOrderAfterInitialisation) {
    engine::LogCapture log;
    AnalyticsManager manager(Settings(true), wrapper);
    ASSERT_EQ(manager.ProviderCount(), 1u);
    manager.OnGameStarted("1");
    manager.OnGameFailed("1");
    manager.OnCustomEvent("opened_bootcamp");
    EXPECT_TRUE(wrapper->calls.empty());
    EXPECT_EQ(AnalyticsManager::QueuedEventCount(), 3u);

    manager.HalvornInitialize(true, "user-7");
    // Instantiate has to come before the replay, or the events would reach a provider that is not
    // set up. The last field is the score or value, with "-" when there is none.
    EXPECT_EQ(wrapper->calls, (Strings{"Instantiate:user-7", "Progress:Start:1:-", "Progress:Fail:1:-",
                                       "Design:opened_bootcamp:-"}));
    EXPECT_EQ(AnalyticsManager::QueuedEventCount(), 0u);
    const std::string p = "HALVORN ANALYTICS | [GameAnalyticsProvider]: ";
    // The texts are compared as a whole list, so an extra or reordered info line fails too. A
    // failed game is logged as GameFinished.
    EXPECT_EQ(log.Texts(engine::LogLevel::Info),
              (Strings{"HALVORN ANALYTICS: Providers not initialized. Queuing event GameStarted",
                       "HALVORN ANALYTICS: Providers not initialized. Queuing event GameFinished",
                       "HALVORN ANALYTICS: Providers not initialized. Queuing event opened_bootcamp",
                       p + "GameAnalytics Initialized", "HALVORN ANALYTICS: Tracking pending events: 3",
                       p + "Sending event GameStarted", p + "Sending event GameFinished",
                       p + "Sending event opened_bootcamp"}));
}

TEST_F(AnalyticsManagerTest, EventsAfterInitialisationPassStraightThrough) {
    AnalyticsManager manager(Settings(true), wrapper);
    manager.HalvornInitialize(true, "u");
    // Capturing starts after initialisation, so the log holds nothing but what this one event
    // causes.
    engine::LogCapture log;
    manager.OnCustomEvent("coins", 2.5f);
    EXPECT_EQ(wrapper->calls.back(), "Design:coins:2.5");
    EXPECT_EQ(AnalyticsManager::QueuedEventCount(), 0u);
    EXPECT_FALSE(log.Contains("Queuing"));
}

// Scores lose their fraction towards zero: 99.9 becomes 99 and -2.7 becomes -2. A missing level is
// sent as "game". NaN and 1e20 have no integer form, so the event still goes out but without a
// score.
TEST_F(AnalyticsManagerTest, LevelsAndScores) {
    AnalyticsManager manager(Settings(false), wrapper);
    manager.HalvornInitialize(true, "u");
    wrapper->calls.clear();
    manager.OnGameStarted();
    manager.OnGameCompleted(99.9f, "3");
    manager.OnGameFailed("3");
    manager.OnGameFailed(-2.7f, std::nullopt);
    manager.OnGameCompleted();
    manager.OnGameCompleted(std::nanf(""), "4");
    manager.OnGameCompleted(1e20f, "5");
    EXPECT_EQ(wrapper->calls, (Strings{"Progress:Start:game:-", "Progress:Complete:3:99", "Progress:Fail:3:-",
                                       "Progress:Fail:game:-2", "Progress:Complete:game:-", "Progress:Complete:4:-",
                                       "Progress:Complete:5:-"}));
}

TEST_F(AnalyticsManagerTest, WithoutConsentQueuedEventsReachNobody) {
    AnalyticsManager manager(Settings(false), wrapper);
    int seen = 0;
    // The probe listens to the stream directly. It shows that refusing consent does not stop the
    // replay; the provider is simply not listening, and the fake does not even see an Instantiate.
    engine::ScopedConnection probe = manager.GameStartedStream().Add([&](const std::string&) { ++seen; });
    manager.OnGameStarted("1");
    manager.HalvornInitialize(false, "u");
    EXPECT_EQ(seen, 1) << "the queued event is replayed into the stream";
    manager.OnCustomEvent("later");
    EXPECT_TRUE(wrapper->calls.empty());
}

TEST_F(AnalyticsManagerTest, MissingKeysMeanNoProvider) {
    // Either key being empty or "ignore" is enough to leave the provider out. The queue works all
    // the same: the event is queued, counted and replayed with nobody to receive it.
    for (auto settings : {Settings(true, "ignore", "s"), Settings(true, "g", ""), Settings(true, "ignore", "ignore")}) {
        RestartEngine();  // an empty queue
        engine::LogCapture log;
        AnalyticsManager manager(settings, wrapper);
        EXPECT_EQ(manager.ProviderCount(), 0u);
        manager.OnGameStarted("1");
        manager.HalvornInitialize(true, "u");
        manager.OnCustomEvent("x");
        EXPECT_TRUE(wrapper->calls.empty());
        EXPECT_TRUE(log.Contains("Queuing event GameStarted"));
        EXPECT_TRUE(log.Contains("Tracking pending events: 1"));
    }
}

TEST_F(AnalyticsManagerTest, LoggingOffWritesNothing) {
    engine::LogCapture log;
    AnalyticsManager manager(Settings(false), wrapper);
    manager.OnGameStarted("1");
    manager.HalvornInitialize(true, "u");
    manager.OnCustomEvent("x", 1);
    // Instantiate, the replayed start and the custom event: tracking goes on in full while the log
    // stays empty.
    EXPECT_EQ(wrapper->calls.size(), 3u);
    EXPECT_TRUE(log.Lines().empty());
}

// Each queued entry goes back to the manager that took it. Event 1 reaches the first manager's
// provider although that manager was not initialised, so its fake shows no Instantiate. Event 2
// belonged to a destroyed manager and is dropped without harm. Event 3 follows the normal path.
TEST_F(AnalyticsManagerTest, QueueIsSharedAndEntriesKeepTheirOwnManager) {
    auto otherWrapper = std::make_shared<FakeAnalyticsWrapper>();
    auto first = std::make_unique<AnalyticsManager>(Settings(false), wrapper);
    first->OnGameStarted("1");
    {
        // Uses the same fake as the second manager, so a replay of event 2 would show up in the
        // list compared below.
        auto gone = std::make_unique<AnalyticsManager>(Settings(false), otherWrapper);
        gone->OnGameStarted("2");
    }  // its queued entry outlives it
    AnalyticsManager second(Settings(false), otherWrapper);
    second.OnGameStarted("3");
    EXPECT_EQ(AnalyticsManager::QueuedEventCount(), 3u);

    second.HalvornInitialize(true, "u");
    EXPECT_EQ(AnalyticsManager::QueuedEventCount(), 0u);
    EXPECT_EQ(wrapper->calls, Strings{"Progress:Start:1:-"}) << "through the first manager's provider";
    EXPECT_EQ(otherWrapper->calls, (Strings{"Instantiate:u", "Progress:Start:3:-"}));
    EXPECT_FALSE(first->ProvidersInitialized());
}

TEST_F(AnalyticsManagerTest, AnEarlierEnginesQueueIsNotReplayed) {
    {
        AnalyticsManager earlier(Settings(false), wrapper);
        earlier.OnGameStarted("1");
    }
    // The entry outlives its manager, so the restart is what empties the queue and not the end of
    // the block above.
    ASSERT_EQ(AnalyticsManager::QueuedEventCount(), 1u);
    RestartEngine();
    EXPECT_EQ(AnalyticsManager::QueuedEventCount(), 0u);
    AnalyticsManager manager(Settings(false), wrapper);
    manager.HalvornInitialize(true, "u");
    EXPECT_EQ(wrapper->calls, Strings{"Instantiate:u"});
}

// With consent this replays the queue to the provider but neither instantiates it nor logs the
// pending count, unlike HalvornInitialize. Without consent, neither the queued event nor the later
// one arrives.
TEST_F(AnalyticsManagerTest, PublisherInitialisation) {
    engine::LogCapture log;
    AnalyticsManager manager(Settings(true), wrapper);
    manager.OnCustomEvent("early");
    manager.PublisherInitialize(true);
    EXPECT_EQ(wrapper->calls, Strings{"Design:early:-"}) << "with consent the providers are not initialised here";
    EXPECT_FALSE(log.Contains("Tracking pending events"));

    // A fake of its own keeps the refused case apart from the "early" event already recorded
    // above.
    auto refused = std::make_shared<FakeAnalyticsWrapper>();
    AnalyticsManager other(Settings(true), refused);
    other.OnCustomEvent("early");
    other.PublisherInitialize(false);
    other.OnCustomEvent("late");
    EXPECT_TRUE(refused->calls.empty());
}

}  // namespace
