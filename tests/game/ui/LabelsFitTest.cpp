// The labels of the screens' buttons stay on one line inside their button in
// both skins and both languages: the new look's face and the classic look's
// bold one (the face the remote skin switch gives the big labels), each drawn
// with its language's font, the texts they show while an advertisement loads
// included.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/ui/AdButtonReadiness.h"
#include "game/ui/WinUI.h"
#include "platform/content/Content.h"
#include "platform/content/Template.h"
#include "platform/render/Font.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/locale/Localization.h"
#include "tests/game/ui/UITestSupport.h"

using namespace engine;

namespace zan::testing {
namespace {

// The labels the game scene's FontABConfig switches to another face by skin,
// and the faces it switches them to.
struct SkinFonts {
    // Object paths, compared with a label's Path() when the faces to measure are chosen.
    std::set<std::string> labels;
    std::vector<std::string> faces;
};

// Collects the data from each FontABConfig in the scene file. The object tree is walked with an
// explicit stack, and both components and children are optional on a node. The stack holds
// pointers into the parsed scene, which stays unchanged until the walk ends, so they remain valid.
SkinFonts ReadSkinFonts() {
    std::ifstream in(ZAN_SOURCE_DIR "/content/scenes/Game.json");
    std::stringstream text;
    text << in.rdbuf();
    SkinFonts out;
    const nlohmann::json scene = nlohmann::json::parse(text.str());
    std::vector<const nlohmann::json*> nodes;
    for (const auto& o : scene["objects"]) nodes.push_back(&o);
    while (!nodes.empty()) {
        const nlohmann::json& n = *nodes.back();
        nodes.pop_back();
        if (n.contains("components"))
            for (const auto& c : n["components"])
                if (c.value("type", "") == "FontABConfig") {
                    for (const auto& l : c["_changeableFonts"]) out.labels.insert(l.get<std::string>());
                    // A keyword entry without a Font adds nothing; a face named twice is kept
                    // twice and is merely measured again.
                    for (const auto& k : c["_keywords"])
                        if (k.contains("Font")) out.faces.push_back(k["Font"].get<std::string>());
                }
        if (n.contains("children"))
            for (const auto& child : n["children"]) nodes.push_back(&child);
    }
    return out;
}

class LabelsFitTest : public UIFixture {
protected:
    LabelsFitTest() {
        LoadShippedTexts();
        Content::SetRoot(ZAN_SOURCE_DIR "/content");
        // The cache is emptied with each change of root, so that no template loaded from the other
        // root is handed out.
        Content::ClearCache();
    }
    ~LabelsFitTest() override {
        Content::SetRoot("");
        Content::ClearCache();
    }
};

TEST_F(LabelsFitTest, EveryButtonLabelFitsItsButtonOnOneLineInBothSkinsAndLanguages) {
    std::vector<SceneObject*> roots;
    for (const char* t : {"templates/ui/Screens", "templates/ui/FightHUD", "templates/ui/Bootcamp",
                          "templates/ui/UnlockDialog", "templates/ui/PauseMenu", "templates/ui/ControlsScreen",
                          "templates/ui/AdScreen"})
        roots.push_back(&Content::LoadTemplate(t)->Instantiate());
    Frames(1);
    const SkinFonts skins = ReadSkinFonts();
    // Without this, a scene in which no such label is found would leave the skin faces untested
    // while the test still passed.
    ASSERT_FALSE(skins.labels.empty());
    int checked = 0;
    for (const char* language : {"en", "zh"}) {
        // The templates are already instantiated; the switch has to come before the labels and
        // fonts are read below, since both depend on the language.
        Localization::SetLanguage(language);
        for (SceneObject* root : roots)
            for (Button* button : root->GetComponentsInChildren<Button>(true)) {
                // In its own units: the screens are scaled away while hidden.
                const RectF box = RectTransform::LayoutOf(button->Object()).rect;
                for (Text* label : button->GetComponentsInChildren<Text>(true)) {
                    // The text on show is the starting point. An ad button's is replaced by both
                    // of its texts, ready and loading, whichever it shows now; the win screen's
                    // multiply label gets its loading text added.
                    std::vector<std::string> shown{label->GetText()};
                    if (auto* ad = button->GetComponent<AdButtonReadiness>())
                        shown = {Localization::Get(ad->ReadyKey()), Localization::Get(ad->_loadingKey)};
                    if (auto* win = root->GetComponentInChildren<WinUI>(true); win && win->_multiplyLabel.Get() == label)
                        shown.push_back(Localization::Get(win->_adLoadingKey));
                    std::vector<std::string> faces{label->FontName()};
                    // A label listed for the skins is measured in its own face and in each skin
                    // face, any other label in its own face only.
                    if (skins.labels.count(label->Object().Path()))
                        faces.insert(faces.end(), skins.faces.begin(), skins.faces.end());
                    for (const std::string& text : shown) {
                        if (text.empty()) continue;
                        for (const std::string& face : faces) {
                            const std::string file = Font::ResolvePath(Localization::FontFor(face));
                            Font font(file, static_cast<int>(label->FontSize()));
                            // A font that is not valid is skipped and not counted, which is why
                            // the count is checked at the end.
                            if (!font.Valid()) continue;
                            SCOPED_TRACE(std::string(language) + " " + button->Object().Path() + ": \"" + text + "\" in " + file);
                            // The 8 units keep a margin: in a box 140 wide a text may measure 132
                            // at most.
                            EXPECT_LE(font.MeasureLine(text).x, box.w - 8) << "the label runs to the button's edge";
                            ++checked;
                        }
                    }
                }
            }
    }
    EXPECT_GT(checked, 20) << "the screens' buttons were found";
}

}  // namespace
}  // namespace zan::testing
