#pragma once
// UISkin: an authored table from named graphic slots to a sprite and a
// colour. A sprite is drawn by code: the image's shape and corner radius,
// and an inset that draws the image that much inside its authored rectangle
// on every side (a frame that suits one skin's round buttons can hug
// another skin's square ones).
//
// Document: {"type": "UISkin", "_name": "...", "_uiImages": [{"Label":
// "AttackButton", "GraphicSprite": {"shape": "Ellipse"}, "GraphicColor":
// "#rrggbb"}, ...]}. An entry without "GraphicSprite" has no sprite yet: the
// first image of its slot lends it its own (see UISkinImage).
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/UIImage.h"

struct UISkinSprite {
    engine::ImageShape shape = engine::ImageShape::Rectangle;
    float cornerRadius = 12;
    float inset = 0;  // canvas units, each side
    bool operator==(const UISkinSprite&) const = default;
};

class UISkin {
public:
    enum class UISkinGraphic : int {
        None = 0,
        AttackButton = 1,
        SpecialButton = 2,
        DefendButton = 3,
        PlayerHealthbarBase = 4,
        EnemyHealthbarBase = 5,
        ContinueButtonBG = 6,
        VideoAdButtonPurpleBG = 7,
        VideoAdButtonGoldBG = 8,
        MoneyIcon = 9,
        MoneyBG = 10,
        ShopIcon = 11,
        ShopButtonBG = 12,
        SummonElement1 = 13,
        SummonElement2 = 14,
        SummonElement3 = 15,
        UnlockBG = 16,
        StoreBottomBG = 17,
        StoreSideBG = 18,
        PlayerHealthbarFill = 19,
        PlayerHealthbarFillTrail = 20,
        EnemyHealthbarFill = 21,
        EnemyHealthbarFillTrail = 22,
        UpgradeMaxLevelBG = 23,
        SpecialButtonBackground = 24,
        ButtonBack = 25,
    };

    struct ImageGraphic {
        std::string Name;  // kept equal to the label's name
        UISkinGraphic Label = UISkinGraphic::None;
        std::optional<UISkinSprite> GraphicSprite;
        engine::Color GraphicColor = engine::Color::White();
        UISkin* Skin = nullptr;  // the owning skin

        ImageGraphic() = default;
        ImageGraphic(UISkin* skin, UISkinGraphic label);
    };

    std::string _name;
    std::vector<ImageGraphic> _uiImages;

    const std::string& Name() const { return _name; }
    // The first entry of the slot, or null.
    ImageGraphic* Get(UISkinGraphic graphic);
    bool Contains(UISkinGraphic graphic) { return Get(graphic) != nullptr; }
    // Points every entry at this skin and names it after its label.
    void CheckGraphics();
    void ResetArray() {}
};

const char* UISkinGraphicName(UISkin::UISkinGraphic graphic);
