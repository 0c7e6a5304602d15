/*
 * Checks, without an engine or a window, how a capture callback keeps keys from the game and how
 * pad buttons convert to names and back.
 */
#include "platform/core/Input.h"

#include <gtest/gtest.h>

namespace {

using engine::Input;
using engine::Key;

TEST(InputTest, ACaptureTakesTheKeysItWantsWholeAndLetsTheOthersThrough) {
    Input in;
    std::vector<Key> offered;
    // Returning true takes the key: the game then sees neither its press nor its release. Each new
    // press is offered once.
    in.SetCapture([&](Key k) {
        offered.push_back(k);
        return k == Key::J;
    });
    in.PressKey(Key::J);
    in.PressKey(Key::PadA);
    EXPECT_FALSE(in.GetKey(Key::J));
    EXPECT_FALSE(in.GetKeyDown(Key::J));
    EXPECT_TRUE(in.GetKeyDown(Key::PadA));
    // Ends the frame in which the keys went down, so the release below falls in a later one.
    in.EndFrame();
    in.ReleaseKey(Key::J);
    EXPECT_FALSE(in.GetKeyUp(Key::J)) << "the release of a taken key goes unseen";
    in.PressKey(Key::PadA);  // still held: not offered again
    EXPECT_EQ(offered, (std::vector<Key>{Key::J, Key::PadA}));
}

TEST(InputTest, PadButtonsHaveNamesLikeKeys) {
    for (Key k : {Key::PadA, Key::PadStart, Key::PadLeftShoulder, Key::PadRight}) {
        EXPECT_TRUE(engine::IsPadButton(k));
        // Converts each button to its name and back, so the two lookups must agree.
        EXPECT_EQ(engine::KeyFromName(engine::KeyName(k)), k) << engine::KeyName(k);
    }
    EXPECT_EQ(engine::KeyName(Key::PadB), "PadB");
    EXPECT_FALSE(engine::IsPadButton(Key::F12));
    EXPECT_FALSE(engine::IsPadButton(Key::Count));
}

}  // namespace
