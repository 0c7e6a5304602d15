/*
 * Checks the observable game state: what subscribers and the log receive, how going back works,
 * and which service the static accessors reach. A service begins at Reload, and SetState remembers
 * the value it replaces so that SetPrevious can return to it once. The static State and Instance
 * follow live services, so each test creates its own as locals.
 */
#include "game/flow/GameStateService.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/core/Log.h"
#include "tests/support/TestEngine.h"

namespace {

class GameStateServiceTest : public zan::testing::EngineTest {
protected:
    // Subscribing delivers the current value at once, so the returned copy holds just that; seen
    // keeps growing as later changes arrive.
    std::vector<GameState> Record(GameStateService& s) {
        seen.clear();
        subs.push_back(s.state.Subscribe([this](const GameState& v) { seen.push_back(v); }));
        return seen;
    }
    std::vector<GameState> seen;
    std::vector<engine::Subscription> subs;
};

TEST_F(GameStateServiceTest, StartsAtReloadLogsEveryValueAndNotifiesRepeats) {
    // Must exist before the service, because constructing it already logs "Reload".
    engine::LogCapture log;
    GameStateService service;
    EXPECT_EQ(log.Texts(engine::LogLevel::Info), std::vector<std::string>{"Reload"});
    EXPECT_EQ(GameStateService::Instance(), &service);
    EXPECT_EQ(Record(service), std::vector<GameState>{GameState::Reload}) << "a new subscriber gets the current value";

    service.SetState(GameState::Intro);
    service.SetState(GameState::Intro);
    EXPECT_EQ(seen, (std::vector<GameState>{GameState::Reload, GameState::Intro, GameState::Intro}));
    EXPECT_EQ(log.Texts(engine::LogLevel::Info), (std::vector<std::string>{"Reload", "Intro", "Intro"}));
    EXPECT_EQ(&GameStateService::State(), &service.state);
}

TEST_F(GameStateServiceTest, SetPreviousGoesBackOnceThenFails) {
    GameStateService service;
    service.SetState(GameState::Intro);
    EXPECT_EQ(service.previousState, GameState::Reload);
    service.SetPrevious();
    EXPECT_EQ(service.state.Value(), GameState::Reload);
    EXPECT_FALSE(service.previousState.has_value());
    // Caught by hand because the message is checked as well as the type. The failed call must
    // leave the state at Reload.
    try {
        service.SetPrevious();
        FAIL() << "a second SetPrevious must fail";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Going back more than once not supported!");
    }
    EXPECT_EQ(service.state.Value(), GameState::Reload);

    GameStateService fresh;
    EXPECT_THROW(fresh.SetPrevious(), std::logic_error) << "before any SetState";
}

TEST_F(GameStateServiceTest, ClassLevelStateFollowsTheNewestService) {
    // Without a service State throws, while Instance answers null, as the end of this test shows.
    EXPECT_THROW(GameStateService::State(), std::logic_error);
    {
        GameStateService first;
        GameStateService second;
        EXPECT_EQ(&GameStateService::State(), &second.state);
    }
    EXPECT_EQ(GameStateService::Instance(), nullptr);
}

}  // namespace
