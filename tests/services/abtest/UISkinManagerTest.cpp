/*
 * Checks how a stack of skins is resolved to one entry per slot and how that entry's look reaches
 * the images. The fixture holds one manager and two skins, a red base with two slots and a blue
 * overlay with one, while images start out green, so the colour found on an image tells where its
 * look came from. Tests change the stack through the manager, then read it back through GetImage
 * or through the UIImage beside the skin component. Images that exist already change inside the
 * call; one made later waits for its first frame.
 */
#include "services/abtest/UISkinManager.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "services/abtest/UISkinImage.h"
#include "tests/support/TestEngine.h"

using namespace engine;
using G = UISkin::UISkinGraphic;

namespace {

// All entries of a skin get the same colour. Passing std::nullopt makes an entry without a sprite,
// the case in which an image lends its own look to the skin.
std::shared_ptr<UISkin> MakeSkin(const std::string& name, std::vector<std::pair<G, std::optional<UISkinSprite>>> slots,
                                 Color color) {
    auto skin = std::make_shared<UISkin>();
    skin->_name = name;
    for (auto& [g, sprite] : slots) {
        UISkin::ImageGraphic entry(nullptr, g);
        entry.GraphicSprite = sprite;
        entry.GraphicColor = color;
        skin->_uiImages.push_back(entry);
    }
    return skin;
}

const Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};
const UISkinSprite kRound{ImageShape::Ellipse, 0};
const UISkinSprite kBox{ImageShape::RoundedRectangle, 6};

class UISkinManagerTest : public zan::testing::EngineTest {
protected:
    UISkinManagerTest() {
        manager = &SceneObject::Create("Skins").AddComponent<UISkinManager>();
        base = MakeSkin("Base", {{G::AttackButton, kBox}, {G::MoneyIcon, kBox}}, kRed);
        over = MakeSkin("Over", {{G::AttackButton, kRound}}, kBlue);
    }
    // The image gets its shape and green colour before the skin component is added, and no frame
    // is run here. A test can therefore tell a change made by the manager's call from one made by
    // a frame.
    UISkinImage& AddImage(const std::string& name, G slot, ImageShape shape = ImageShape::Rectangle) {
        SceneObject& o = SceneObject::Create(name);
        auto& image = o.AddComponent<UIImage>();
        image.SetShape(shape);
        image.SetColor(kGreen);
        auto& skinned = o.AddComponent<UISkinImage>();
        skinned._graphic = slot;
        return skinned;
    }
    static UIImage& ImageOf(UISkinImage& s) { return *s.Object().GetComponent<UIImage>(); }

    UISkinManager* manager;
    std::shared_ptr<UISkin> base, over;
};

TEST_F(UISkinManagerTest, LaterSkinsTakePrecedenceAndMissingSkinsAreSkipped) {
    // The null stays in the list as an entry and lookups pass over it, which is why the size is
    // still 3 further down.
    manager->SetSkins({base, nullptr, over});
    ASSERT_NE(manager->GetImage(G::AttackButton), nullptr);
    EXPECT_EQ(manager->GetImage(G::AttackButton)->Skin, over.get());
    EXPECT_EQ(manager->GetImage(G::MoneyIcon)->Skin, base.get()) << "a slot only the lower layer has";
    EXPECT_EQ(manager->GetImage(G::ShopIcon), nullptr);
    EXPECT_EQ(manager->GetImage(G::MoneyIcon)->Name, "MoneyIcon");

    manager->ReplaceSkin(7, base);  // clamped to the last entry
    EXPECT_EQ(manager->CurrentSkin().back(), base);
    EXPECT_EQ(manager->GetImage(G::AttackButton)->Skin, base.get());
    // A negative index lands on the first entry. The list is now over, null, base, so AttackButton
    // still comes from base, the last one.
    manager->ReplaceSkin(-3, over);
    EXPECT_EQ(manager->CurrentSkin().front(), over);
    EXPECT_EQ(manager->CurrentSkin().size(), 3u);

    // The added skin goes on top of the stack, so AttackButton moves from base back to over.
    manager->AddSkin({over});
    EXPECT_EQ(manager->GetImage(G::AttackButton)->Skin, over.get());
    manager->SetSkin(base);
    EXPECT_EQ(manager->CurrentSkin().size(), 1u);
}

TEST_F(UISkinManagerTest, ImagesFollowTheirSlotOnEveryChange) {
    UISkinImage& attack = AddImage("Attack", G::AttackButton);
    // The slot None opts out: this image must keep its own shape and colour through both changes
    // below.
    UISkinImage& untouched = AddImage("Plain", G::None, ImageShape::RoundedRectangle);
    LogCapture log;
    // No frame has run since the images were made, so the new look has to come from this call
    // itself.
    manager->SetSkins({base, over});
    EXPECT_EQ(ImageOf(attack).Shape(), ImageShape::Ellipse);
    EXPECT_EQ(ImageOf(attack).GetColor(), kBlue);
    EXPECT_EQ(attack.CurrentGraphic(), G::AttackButton);
    EXPECT_TRUE(log.Contains("Refreshing UI Skins"));
    EXPECT_TRUE(log.Contains("UI Skin for Attack updated from Over"));

    // SetSkin replaces the whole stack. With over gone, AttackButton falls back to base's entry: a
    // red box with corner radius 6.
    manager->SetSkin(base);
    EXPECT_EQ(ImageOf(attack).Shape(), ImageShape::RoundedRectangle);
    EXPECT_EQ(ImageOf(attack).CornerRadius(), 6);
    EXPECT_EQ(ImageOf(attack).GetColor(), kRed);
    EXPECT_EQ(ImageOf(untouched).Shape(), ImageShape::RoundedRectangle);
    EXPECT_EQ(ImageOf(untouched).GetColor(), kGreen);
    EXPECT_EQ(untouched.CurrentGraphic(), G::None);
}

TEST_F(UISkinManagerTest, ASlotMissingFromEverySkinIsAnErrorAndLeavesTheImage) {
    UISkinImage& shop = AddImage("Shop", G::ShopIcon, ImageShape::Ellipse);
    LogCapture log;
    manager->SetSkins({base, over});
    // The message names the skins in stack order, lowest first.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No graphic found for ShopIcon in current skin [Base, Over]"));
    EXPECT_EQ(ImageOf(shop).Shape(), ImageShape::Ellipse);
    EXPECT_EQ(ImageOf(shop).GetColor(), kGreen);
    // CurrentGraphic tells what was applied, not what was asked for, so it stays None although the
    // image's slot is ShopIcon.
    EXPECT_EQ(shop.CurrentGraphic(), G::None);
}

TEST_F(UISkinManagerTest, AnEntryWithoutSpriteTakesTheFirstImagesLookForTheOthers) {
    // The first image refreshed writes its look into the skin's own entry, and later images of
    // that slot take it from there. Here the green ellipse of First ends up on Second, a black
    // rectangle before, and the white given to the entry shows on neither. With the refresh order
    // reversed, Second would be the lender.
    auto lending = MakeSkin("Lending", {{G::MoneyBG, std::nullopt}}, Color::White());
    UISkinImage& first = AddImage("First", G::MoneyBG, ImageShape::Ellipse);
    UISkinImage& second = AddImage("Second", G::MoneyBG, ImageShape::Rectangle);
    ImageOf(second).SetColor(Color::Black());
    manager->SetSkin(lending);  // refreshes in scene order: First, then Second
    EXPECT_EQ(ImageOf(first).Shape(), ImageShape::Ellipse);
    EXPECT_EQ(ImageOf(first).GetColor(), kGreen);
    ASSERT_TRUE(lending->Get(G::MoneyBG)->GraphicSprite);
    EXPECT_EQ(lending->Get(G::MoneyBG)->GraphicSprite->shape, ImageShape::Ellipse);
    EXPECT_EQ(ImageOf(second).Shape(), ImageShape::Ellipse);
    EXPECT_EQ(ImageOf(second).GetColor(), kGreen);
}

TEST_F(UISkinManagerTest, ImagesMadeAfterTheChoiceTakeTheirLookOnTheirFirstFrame) {
    // The skins are set before the image exists, so no refresh of the manager reaches it and the
    // look has to come from the image's own first frame.
    manager->SetSkins({base, over});
    UISkinImage& late = AddImage("Late", G::AttackButton);
    EXPECT_EQ(ImageOf(late).Shape(), ImageShape::Rectangle);
    Frames(1);
    EXPECT_EQ(ImageOf(late).Shape(), ImageShape::Ellipse);
}

}  // namespace
