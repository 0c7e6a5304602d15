/*
 * Checks where an icon ends up next to a text whose drawn width changes. Each layout test sets a
 * text, runs two frames and works out the expected place from the text's box, its alignment and
 * the width really drawn. The last test scales the text and expects the layout to stay as it was.
 */
#include "game/ui/widgets/IconBesideText.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UIFixture.h"

using namespace engine;

namespace zan::testing {
namespace {

class IconBesideTextTest : public UIFixture {
protected:
    IconBesideTextTest() {
        auto& field = MakeElement("Coins", MakeCanvas(), {0, 60}, {400, 110});
        text = &field.AddComponent<Text>();
        text->SetFontSize(84);
        // The icon is a child of the text's object, so it moves and scales along with it.
        icon = MakeElement("CoinIcon", field, {74, 0}, {64, 64}).GetComponent<RectTransform>();
        follower = &field.AddComponent<IconBesideText>();
        follower->_icon = icon;
        follower->_gap = 12;
    }

    Text* text = nullptr;
    RectTransform* icon = nullptr;
    IconBesideText* follower = nullptr;
};

TEST_F(IconBesideTextTest, TheIconSitsLeftOfTheDrawnTextAndThePairStaysCentred) {
    const RectF field = text->GetComponent<RectTransform>()->ScreenRect();
    // Taken before a text is set, because the follower may shift the text's own box to make room.
    const float authoredCentre = field.x + field.w / 2;
    for (const char* shown : {"49", "147", "147,000"}) {
        SCOPED_TRACE(shown);
        text->SetText(shown);
        Frames(2);
        const float width = text->ShownWidth();
        ASSERT_GT(width, 0) << "the fixture draws text";
        // The box is read again after the frames. With an icon 64 wide and a gap of 12, the pair
        // is centred only if the text's centre has moved right by (64 + 12) / 2 = 38.
        const RectF box = text->GetComponent<RectTransform>()->ScreenRect();
        const float textLeft = box.x + box.w / 2 - width / 2;
        const RectF i = icon->ScreenRect();
        EXPECT_NEAR(i.x + i.w, textLeft - 12, 0.5f) << "the gap between icon and text";
        const float pairCentre = (i.x + textLeft + width) / 2;
        EXPECT_NEAR(pairCentre, authoredCentre, 0.5f) << "icon and text centred together";
    }
}

TEST_F(IconBesideTextTest, ARightAlignedTextKeepsItsEdgeAndALeftAlignedOneMakesRoomForTheIcon) {
    const RectF field = text->GetComponent<RectTransform>()->ScreenRect();
    for (TextAlignment alignment : {TextAlignment::MiddleRight, TextAlignment::MiddleLeft}) {
        const bool right = alignment == TextAlignment::MiddleRight;
        SCOPED_TRACE(right ? "right" : "left");
        text->SetAlignment(alignment);
        text->SetText("1,470");
        Frames(2);
        const float width = text->ShownWidth();
        ASSERT_GT(width, 0);
        const RectF box = text->GetComponent<RectTransform>()->ScreenRect();
        const RectF i = icon->ScreenRect();
        // Right-aligned text ends at the right edge of its box, so its start depends on the width;
        // left-aligned text starts at the left edge, whatever its width.
        const float textLeft = right ? box.x + box.w - width : box.x;
        EXPECT_NEAR(i.x + i.w, textLeft - 12, 0.5f) << "the icon just before the text";
        if (right) EXPECT_NEAR(box.x + box.w, field.x + field.w, 0.5f) << "the right edge stays";
        else EXPECT_NEAR(i.x, field.x, 0.5f) << "the icon takes the authored left edge";
    }
}

TEST_F(IconBesideTextTest, ABounceOfTheTextMovesNothingApart) {
    text->SetText("1,470");
    Frames(2);
    const float resting = text->RestingWidth();
    EXPECT_NEAR(resting, text->ShownWidth(), 1e-3f) << "at rest the two widths agree";
    const Vec2 iconAt = icon->AnchoredPosition();
    // The anchored position is relative to the parent, so it must not change while the parent is
    // scaled. Scale 0 is the hardest case, as nothing is left of the text to measure on screen.
    for (float scale : {0.0f, 0.37f, 1.21f}) {
        SCOPED_TRACE(scale);
        text->GetTransform().SetLocalScale({scale, scale, 1});
        Frames(1);
        EXPECT_FLOAT_EQ(text->RestingWidth(), resting);
        EXPECT_FLOAT_EQ(icon->AnchoredPosition().x, iconAt.x) << "the icon scales with the text, it is not moved";
    }
    // The scale is still 1.21 here, so the narrower text has to be measured correctly in the
    // middle of a bounce too.
    text->SetText("9");
    Frames(1);
    EXPECT_LT(text->RestingWidth(), resting) << "a new text is measured again";
}

}  // namespace
}  // namespace zan::testing
