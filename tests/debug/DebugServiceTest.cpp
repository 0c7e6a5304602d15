/*
 * Checks how DebugService turns key presses into operations on its debugStream, and when it must
 * stay silent. The tests press keys and run frames; a subscription held by the fixture appends
 * what the service emits to ops, which a test clears before it looks at a new step. A stored money
 * value shows whether a Reset touched the saves.
 */
#include "debug/DebugService.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "framework/saved/SavedValue.h"
#include "platform/core/Input.h"
#include "platform/io/Application.h"
#include "platform/io/Storage.h"
#include "tests/support/TestEngine.h"

using engine::Key;
using Op = DebugService::DebugOp;

namespace {

// The keys answer in developer runs only (--developer).
class DebugServiceTest : public zan::testing::EngineTest {
protected:
    DebugServiceTest() { engine::Application::SetDeveloperRun(true); }
    ~DebugServiceTest() override { engine::Application::SetDeveloperRun(false); }
    // Presses `keys` together, runs one frame, releases them.
    void PressTogether(std::initializer_list<Key> keys) {
        for (Key k : keys) Eng().GetInput().PressKey(k);
        Frames(1);
        for (Key k : keys) Eng().GetInput().ReleaseKey(k);
    }

    DebugService service;
    std::vector<Op> ops;
    // Declared last, so it is made after the service and the vector its callback fills, and
    // destroyed before both of them.
    engine::Subscription sub = service.debugStream.Subscribe([this](const Op& op) { ops.push_back(op); });
};

TEST_F(DebugServiceTest, EachKeyEmitsItsOperationOncePerPress) {
    const std::vector<std::pair<Key, Op>> table{{Key::R, Op::Reload},        {Key::N, Op::NextLevel},
                                                {Key::P, Op::PreviousLevel}, {Key::C, Op::SmallCash},
                                                {Key::B, Op::BigCash},       {Key::V, Op::CompleteLevel},
                                                {Key::J, Op::Reset}};
    for (auto [key, op] : table) {
        ops.clear();
        Eng().GetInput().PressKey(key);
        Frames(3);  // held: only the frame it went down counts
        Eng().GetInput().ReleaseKey(key);
        Frames(1);
        EXPECT_EQ(ops, std::vector<Op>{op}) << engine::KeyName(key);
    }
}

TEST_F(DebugServiceTest, FramesWithoutADebugKeyEmitNothing) {
    PressTogether({Key::M, Key::A});
    Frames(5);
    EXPECT_TRUE(ops.empty());
}

TEST_F(DebugServiceTest, OnlyTheFirstKeyInPollingOrderCounts) {
    SavedValue<int>("money", 0).SetValue(5);
    // J is pressed first, but N wins: the order in which the service polls decides, not the order
    // of pressing. Below, B likewise wins over J and V.
    PressTogether({Key::J, Key::N});
    EXPECT_EQ(ops, std::vector<Op>{Op::NextLevel});
    EXPECT_TRUE(engine::Storage::FileExists(SavedValue<>::ContextPath() + "/money")) << "no Reset: the saves stay";

    ops.clear();
    PressTogether({Key::J, Key::V, Key::B});
    EXPECT_EQ(ops, std::vector<Op>{Op::BigCash});
}

TEST_F(DebugServiceTest, ResetDeletesTheSavedValuesBeforeSubscribersHearIt) {
    SavedValue<int>("money", 0).SetValue(5);
    bool folderGoneWhenHeard = false;
    auto check = service.debugStream.Subscribe([&](const Op& op) {
        // Looked up inside the callback, because a check after the frame could not tell a deletion
        // before the emit from one after it.
        if (op == Op::Reset) folderGoneWhenHeard = !engine::Storage::DirectoryExists(SavedValue<>::ContextPath());
    });
    PressTogether({Key::J});
    EXPECT_EQ(ops, std::vector<Op>{Op::Reset});
    EXPECT_TRUE(folderGoneWhenHeard);
    EXPECT_EQ(SavedValue<int>("money", 0).Value(), 0);

    // A fresh install has no folder: Reset is still emitted.
    ops.clear();
    PressTogether({Key::J});
    EXPECT_EQ(ops, std::vector<Op>{Op::Reset});
}

TEST_F(DebugServiceTest, PollingEndsWithTheService) {
    auto other = std::make_unique<DebugService>();
    int heard = 0;
    auto s = other->debugStream.Subscribe([&](const Op&) { ++heard; });
    // The subscription s is still held here, so only the end of its service can keep heard at 0;
    // the fixture's own service sees the same R and emits Reload.
    other.reset();
    PressTogether({Key::R});
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(ops, std::vector<Op>{Op::Reload});
}

// In a player's run one key press must not delete every saved value: the
// debug keys do nothing there.
TEST_F(DebugServiceTest, InAPlayersRunTheKeysDoNothing) {
    engine::Application::SetDeveloperRun(false);
    SavedValue<int>("money", 0).SetValue(5);
    // One key per frame, so that no key earlier in the polling order can hide J.
    for (Key key : {Key::R, Key::N, Key::P, Key::C, Key::B, Key::V, Key::J}) PressTogether({key});
    EXPECT_TRUE(ops.empty());
    EXPECT_EQ(SavedValue<int>("money", 0).Value(), 5) << "J deleted nothing";
}

}  // namespace
