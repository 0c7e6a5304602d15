// The splash clip shows each element sign in the look it has in the game:
// the colours of the summon panel's sign buttons in the game scene. (The
// clip is made by tools/splash, which reads them from the scene; this checks
// the shipped file was made again when they changed.)
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/render/Image.h"
#include "platform/video/VideoClip.h"

namespace {

using nlohmann::json;

const json* FindNamed(const json& node, const std::string& name) {
    if (node.is_object() && node.value("name", "") == name) return &node;
    for (const char* key : {"objects", "children"})
        if (node.is_object() && node.contains(key))
            for (const json& child : node[key])
                if (const json* found = FindNamed(child, name)) return found;
    return nullptr;
}

std::array<int, 3> Hex(const std::string& s) {
    auto byte = [&](int i) { return static_cast<int>(std::strtol(s.substr(1 + 2 * i, 2).c_str(), nullptr, 16)); };
    return {byte(0), byte(1), byte(2)};
}

TEST(SplashClipTest, TheSignsWearTheSummonPanelsColours) {
    std::ifstream in(ZAN_SOURCE_DIR "/content/scenes/Game.json");
    std::stringstream text;
    text << in.rdbuf();
    const json scene = json::parse(text.str());

    std::string problem;
    auto clip = engine::VideoClip::Open(ZAN_SOURCE_DIR "/content/video/Splash.ogv", problem);
    ASSERT_TRUE(clip) << problem;
    // About 0.8 s in: every sign has popped in, the title has not yet covered them.
    engine::Image frame;
    for (int i = 0; i <= 20; ++i) ASSERT_TRUE(clip->NextFrame(frame));
    ASSERT_EQ(frame.width, 320);

    const char* signs[] = {"SignA", "SignF", "SignI"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(signs[i]);
        const json* sign = FindNamed(scene, signs[i]);
        ASSERT_NE(sign, nullptr);
        std::string colour;
        for (const json& c : (*sign)["components"])
            if (c.value("type", "") == "Image") colour = c.value("_color", "");
        ASSERT_FALSE(colour.empty());
        const std::array<int, 3> want = Hex(colour);
        // Inside the sign's disc, below its letter (the clip puts the signs at
        // x = 80, 160, 240 and y = 330).
        const engine::Color got = frame.At(80 + 80 * i, 348);
        const int rgb[3] = {static_cast<int>(got.r * 255), static_cast<int>(got.g * 255), static_cast<int>(got.b * 255)};
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(rgb[k], want[k], 24) << "channel " << k << " of " << colour;
    }
}

}  // namespace
