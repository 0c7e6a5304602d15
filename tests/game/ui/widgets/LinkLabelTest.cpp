/*
 * Taps on a label with two links, one with an address and one with an empty id, and checks what
 * reaches the opener. The opener records each address instead of opening it.
 */
#include "game/ui/widgets/LinkLabel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "tests/platform/ui/UIFixture.h"

using namespace engine;

namespace zan::testing {
namespace {

class LinkLabelTest : public UIFixture {
protected:
    LinkLabelTest() {
        Web::SetOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        auto& o = MakeElement("Terms", MakeCanvas(), {0, 0}, {520, 100});
        text = &o.AddComponent<Text>();
        text->SetFontSize(24);
        text->SetText("Read <link=\"example.org/terms\">the terms</link> or <link=\"\">nothing</link>");
        o.AddComponent<LinkLabel>();
        // The link rectangles are read from the laid-out text, so a frame runs before a test asks
        // for them.
        Frames(1);
    }
    Vec2 MiddleOfLink(int i) const {
        RectF r = text->LinkRects(i).at(0);
        return {r.x + r.w / 2, r.y + r.h / 2};
    }
    Text* text;
    std::vector<std::string> opened;
};

TEST_F(LinkLabelTest, AClickOnALinkOpensItsAddress) {
    LogCapture log;
    Tap(MiddleOfLink(0));
    EXPECT_EQ(opened, (std::vector<std::string>{"http://example.org/terms"}));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Open link example.org/terms"));
}

TEST_F(LinkLabelTest, ClicksBesideTheLinksOrOnAnEmptyIdOpenNothing) {
    RectF first = text->LinkRects(0).at(0);
    // 20 left of the first link, on the same row, is still inside the label but outside the link.
    Tap({first.x - 20, first.y + first.h / 2});
    Tap(MiddleOfLink(1));
    EXPECT_TRUE(opened.empty());
}

}  // namespace
}  // namespace zan::testing
