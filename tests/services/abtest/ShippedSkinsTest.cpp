// The shipped skins against the shipped screens: every slot an image names
// is in both skins (or the image would log an error and keep its look), and
// the two looks differ slot by slot.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "platform/content/Content.h"
#include "services/abtest/UISkin.h"
#include "tests/support/TestEngine.h"

namespace {

const std::string kContent = ZAN_SOURCE_DIR "/content";

// Walks the JSON depth first through objects and arrays and gathers the slot names into a set, so
// a slot used by several screens is checked once. An image without a "_graphic" key is entered as
// "None", which the test then rejects.
void CollectSlots(const nlohmann::json& node, std::set<std::string>& out) {
    if (node.is_object()) {
        if (node.value("type", "") == "UISkinImage") out.insert(node.value("_graphic", "None"));
        for (auto& [key, value] : node.items()) CollectSlots(value, out);
    } else if (node.is_array()) {
        for (auto& value : node) CollectSlots(value, out);
    }
}

class ShippedSkinsTest : public zan::testing::EngineTest {
protected:
    ShippedSkinsTest() { engine::Content::SetRoot(kContent); }
    ~ShippedSkinsTest() override { engine::Content::SetRoot(""); }
};

TEST_F(ShippedSkinsTest, EverySlotOfTheScreensIsInBothSkinsAndTheLooksDiffer) {
    std::set<std::string> used;
    std::vector<std::string> files{kContent + "/scenes/Game.json"};
    // The iterator does not descend into subfolders, and whatever it lists is parsed as JSON, so a
    // file of another kind in this folder would make the parse throw.
    for (auto& entry : std::filesystem::directory_iterator(kContent + "/templates/ui"))
        files.push_back(entry.path().string());
    for (const auto& file : files) CollectSlots(nlohmann::json::parse(std::ifstream(file)), used);
    // Without this check a collector that found nothing would let the checks on used slots pass
    // unnoticed.
    ASSERT_FALSE(used.empty());
    EXPECT_FALSE(used.count("None")) << "a skin image without a slot does nothing";

    auto fresh = engine::Content::LoadAsset<UISkin>("skins/NewUI");
    auto classic = engine::Content::LoadAsset<UISkin>("skins/ClassicUI");
    int differing = 0, slots = 0;
    // The loop runs from 1 up to ButtonBack, so an enum value placed after ButtonBack is not
    // compared until this bound moves.
    for (int g = 1; g <= static_cast<int>(UISkin::UISkinGraphic::ButtonBack); ++g) {
        const auto slot = static_cast<UISkin::UISkinGraphic>(g);
        const std::string name = UISkinGraphicName(slot);
        UISkin::ImageGraphic* a = fresh->Get(slot);
        UISkin::ImageGraphic* b = classic->Get(slot);
        if (used.count(name)) {
            EXPECT_TRUE(a && b) << name << " is used by a screen but missing from a skin";
        }
        // A slot that one skin lacks cannot be compared and leaves both counters alone. It has
        // failed above if a screen uses it.
        if (!a || !b) continue;
        ++slots;
        if (a->GraphicColor != b->GraphicColor || a->GraphicSprite != b->GraphicSprite) ++differing;
    }
    EXPECT_EQ(differing, slots) << "every slot both skins have looks different in each";
}

}  // namespace
