/*
 * Checks the text form of a replay: writing, reading back, and the errors for bad documents.
 * Sample builds one replay that uses many of the fields and event kinds, and several tests start
 * from it. The round trip compares the parsed copy field by field, while the error tests alter one
 * piece of the sample's text and look for the message. Since those messages hold indexes such as
 * events[1][3], the order of Sample's events and checks is part of what the tests rely on.
 */
#include "platform/replay/Replay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zan::testing {
namespace {

using engine::Replay;
using engine::ReplayError;
using engine::ReplayEvent;
using engine::ReplayPhase;

// Fills only the fields that events of different kinds share; the caller sets the one its kind
// needs, such as key or position.
ReplayEvent Ev(long frame, ReplayPhase phase, ReplayEvent::Kind kind) {
    ReplayEvent e;
    e.frame = frame;
    e.phase = phase;
    e.kind = kind;
    return e;
}

Replay Sample() {
    Replay r;
    r.identity = {"0.1.0", 18, "ab12"};
    // The largest 32-bit value, which would come back wrong if the seed passed through a signed
    // 32-bit number.
    r.seed = 4294967295u;
    r.options = {"--skip-splash", "--autoplay", "3"};
    r.startFiles = {{"save3/money", "200"}, {"settings/remote.json", "{\"new_ui\": 0}"}};
    // Six frames that collapse into four runs: three of 1 tick, then one each of 2, 1 and 15.
    for (int ticks : {1, 1, 1, 2, 1, 15}) r.AddFrame(ticks);
    ReplayEvent key = Ev(2, ReplayPhase::BetweenFrames, ReplayEvent::Kind::KeyDown);
    key.key = engine::Key::PadA;
    ReplayEvent down = Ev(3, ReplayPhase::Poll, ReplayEvent::Kind::PointerDown);
    // Quarters and halves are exact in a float, so the round trip can be compared for equality.
    down.position = {270.25f, 610.5f};
    ReplayEvent focus = Ev(4, ReplayPhase::BetweenFrames, ReplayEvent::Kind::Focus);
    focus.number = 0;
    ReplayEvent screen = Ev(1, ReplayPhase::BetweenFrames, ReplayEvent::Kind::Screen);
    screen.width = 1280;
    screen.height = 720;
    ReplayEvent option = Ev(5, ReplayPhase::Render, ReplayEvent::Kind::Option);
    // The quotes inside the text have to be escaped in the document and restored on reading.
    option.text = "Give \"coins\"";
    option.number = -7;
    ReplayEvent line = Ev(5, ReplayPhase::Poll, ReplayEvent::Kind::Line);
    line.text = "tap PlayButton";
    // In frame order, as the reader sorts by frame and the round trip compares the order too. The
    // bad-document cases count on key being events[1] and focus events[3].
    r.events = {screen, key, down, focus, option, line};
    // Frame 0 stands before the first frame and 6 is the last frame, so both ends of the range are
    // covered.
    r.checks = {{0, "ftue", "1"}, {6, "coins", "486"}};
    r.quit = true;
    r.endsAfterTeardown = true;
    r.endFiles = {{"save3/money", "486"}};
    return r;
}

TEST(ReplayTest, ADocumentReadsBackAsWritten) {
    const Replay r = Sample();
    const Replay back = Replay::Parse(r.ToText(), "r.zanreplay");
    EXPECT_EQ(back.identity, r.identity);
    EXPECT_EQ(back.seed, r.seed);
    EXPECT_EQ(back.options, r.options);
    EXPECT_EQ(back.startFiles, r.startFiles);
    EXPECT_EQ(back.frames, r.frames);
    EXPECT_EQ(back.events, r.events);
    EXPECT_EQ(back.checks, r.checks);
    EXPECT_TRUE(back.quit);
    EXPECT_TRUE(back.endsAfterTeardown);
    EXPECT_EQ(back.endFiles, r.endFiles);
}

TEST(ReplayTest, FramesAreRunLengthCoded) {
    const Replay r = Sample();
    // Each pair is ticks, then how many frames in a row took them. The later single 1 stays apart
    // from the first run because a 2 lies between.
    EXPECT_EQ(r.frames, (std::vector<std::pair<int, long>>{{1, 3}, {2, 1}, {1, 1}, {15, 1}}));
    EXPECT_EQ(r.FrameCount(), 6);
    EXPECT_EQ(r.FrameTicks(), (std::vector<int>{1, 1, 1, 2, 1, 15}));
}

TEST(ReplayTest, EventsWrittenOutOfFrameOrderAreSortedKeepingTheirOrderWithinAFrame) {
    const std::string text = Replay{}.ToText();
    std::string doc = text;
    // 12 is the length of the empty list's text, quotes and brackets included. The frame 3 events
    // are put around the frame 1 event.
    doc.replace(doc.find("\"events\": []"), 12,
                "\"events\": [[3,\"p\",\"key-down\",\"A\"],[1,\"w\",\"key-down\",\"B\"],[3,\"p\",\"key-up\",\"A\"]]");
    // Gives the document three frames of one tick, so frames 1 and 3 exist.
    doc.replace(doc.find("\"frames\": []"), 12, "\"frames\": [[1,3]]");
    const Replay r = Replay::Parse(doc, "r");
    ASSERT_EQ(r.events.size(), 3u);
    EXPECT_EQ(r.events[0].key, engine::Key::B);
    // Down before up shows that the sort is stable: both events are in frame 3 and keep their
    // written order.
    EXPECT_EQ(r.events[1].kind, ReplayEvent::Kind::KeyDown);
    EXPECT_EQ(r.events[2].kind, ReplayEvent::Kind::KeyUp);
}

// Each bad document fails naming the file and the field.
TEST(ReplayTest, ABadDocumentNamesTheFileAndTheField) {
    const std::string good = Sample().ToText();
    // Returns the good document with the first match of one piece replaced. A piece that is not
    // found fails the test, so a change of the text format cannot leave a case testing the
    // unaltered document.
    auto with = [&](const std::string& from, const std::string& to) {
        std::string doc = good;
        const auto at = doc.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) doc.replace(at, from.size(), to);
        return doc;
    };
    struct Case {
        std::string doc, message;
    };
    // In an event row, index 0 is the frame, 1 the phase, 2 the kind and 3 the first value. The
    // check moved to frame 9 is out of range because the sample has six frames.
    const std::vector<Case> cases = {
        {"[1, 2]", "r.zanreplay: (document): not a replay object"},
        {"{", "r.zanreplay"},
        {with("\"zanReplay\": 1", "\"zanReplay\": 2"), "r.zanreplay: zanReplay: format 2 (this game reads format 1)"},
        {with("\"build\": 18,\n", ""), "r.zanreplay: build: missing"},
        {with("\"seed\": 4294967295", "\"seed\": -1"), "r.zanreplay: seed: not a whole number of 0 or more"},
        {with("\"key-down\",\"PadA\"", "\"key-down\",\"Jump\""), "r.zanreplay: events[1][3]: unknown key 'Jump'"},
        {with("\"key-down\",\"PadA\"", "\"kick\",\"PadA\""), "r.zanreplay: events[1][2]: unknown event kind 'kick'"},
        {with("[2,\"w\"", "[2,\"x\""), "r.zanreplay: events[1][1]: unknown phase 'x' (w, p or r)"},
        {with("\"focus\",0", "\"focus\",0,1"), "r.zanreplay: events[3]: 'focus' takes 1 value(s)"},
        {with("\"save3/money\":\"200\"", "\"../money\":\"200\""), "startFiles.../money: not a path inside the data folder"},
        {with("[6,\"coins\",\"486\"]", "[9,\"coins\",\"486\"]"), "r.zanreplay: checks[1][0]: out of range"},
        {with("\"quit\": true", "\"quit\": 1"), "r.zanreplay: quit: not true or false"},
    };
    for (const Case& c : cases) {
        try {
            Replay::Parse(c.doc, "r.zanreplay");
            // Does not end the test, so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.doc;
        } catch (const ReplayError& e) {
            // Looks for a part of the message only, which lets the "{" case ask for no more than
            // the file name.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(ReplayTest, AMissingFileIsAReplayError) {
    EXPECT_THROW(Replay::Load("/nonexistent/r.zanreplay"), ReplayError);
}

}  // namespace
}  // namespace zan::testing
