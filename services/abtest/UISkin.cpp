/*
 * Ties each graphic slot to its name and answers lookups in a skin's entry list. One table,
 * kSlots, serves both uses of the names: UISkinGraphicName searches it to label entries, and
 * RegisterUISkinTypes registers it as the enum's names. The owner is not a registered field, so
 * entries read from content have none until CheckGraphics fills it in.
 */
#include "services/abtest/UISkin.h"

#include <array>
#include <utility>

#include "platform/content/TypeRegistry.h"
#include "services/abtest/ABTestTypes.h"

namespace {
using G = UISkin::UISkinGraphic;
// The size must equal the number of rows. With a size of 27 and 26 rows the last pair would hold a
// null name, and building a std::string from it in RegisterUISkinTypes is undefined; a row too
// many does not compile.
constexpr std::array<std::pair<const char*, G>, 26> kSlots{{
    {"None", G::None},
    {"AttackButton", G::AttackButton},
    {"SpecialButton", G::SpecialButton},
    {"DefendButton", G::DefendButton},
    {"PlayerHealthbarBase", G::PlayerHealthbarBase},
    {"EnemyHealthbarBase", G::EnemyHealthbarBase},
    {"ContinueButtonBG", G::ContinueButtonBG},
    {"VideoAdButtonPurpleBG", G::VideoAdButtonPurpleBG},
    {"VideoAdButtonGoldBG", G::VideoAdButtonGoldBG},
    {"MoneyIcon", G::MoneyIcon},
    {"MoneyBG", G::MoneyBG},
    {"ShopIcon", G::ShopIcon},
    {"ShopButtonBG", G::ShopButtonBG},
    {"SummonElement1", G::SummonElement1},
    {"SummonElement2", G::SummonElement2},
    {"SummonElement3", G::SummonElement3},
    {"UnlockBG", G::UnlockBG},
    {"StoreBottomBG", G::StoreBottomBG},
    {"StoreSideBG", G::StoreSideBG},
    {"PlayerHealthbarFill", G::PlayerHealthbarFill},
    {"PlayerHealthbarFillTrail", G::PlayerHealthbarFillTrail},
    {"EnemyHealthbarFill", G::EnemyHealthbarFill},
    {"EnemyHealthbarFillTrail", G::EnemyHealthbarFillTrail},
    {"UpgradeMaxLevelBG", G::UpgradeMaxLevelBG},
    {"SpecialButtonBackground", G::SpecialButtonBackground},
    {"ButtonBack", G::ButtonBack},
}};
}  // namespace

const char* UISkinGraphicName(UISkin::UISkinGraphic graphic) {
    for (const auto& [name, g] : kSlots)
        if (g == graphic) return name;
    // Reached by a value outside the table, such as a number cast to the enum; callers can still
    // print the result.
    return "?";
}

UISkin::ImageGraphic::ImageGraphic(UISkin* skin, UISkinGraphic label)
    : Name(UISkinGraphicName(label)), Label(label), Skin(skin) {}

// The pointer leads into _uiImages, so adding or removing entries can leave it dangling.
UISkin::ImageGraphic* UISkin::Get(UISkinGraphic graphic) {
    for (auto& entry : _uiImages)
        if (entry.Label == graphic) return &entry;
    return nullptr;
}

void UISkin::CheckGraphics() {
    for (auto& entry : _uiImages) {
        // Only a null owner is filled, while Name is rewritten each time so it follows Label. The
        // pointer is raw: the skin must stay at its address while its entries are used.
        if (!entry.Skin) entry.Skin = this;
        entry.Name = UISkinGraphicName(entry.Label);
    }
}

void RegisterUISkinTypes() {
    std::vector<std::pair<std::string, UISkin::UISkinGraphic>> slots;
    for (const auto& [name, g] : kSlots) slots.emplace_back(name, g);
    engine::RegisterEnum<UISkin::UISkinGraphic>("UISkinGraphic", slots);
    engine::RegisterRecord<UISkinSprite>("UISkinSprite")
        .Field("shape", &UISkinSprite::shape)
        .Field("cornerRadius", &UISkinSprite::cornerRadius)
        .Field("inset", &UISkinSprite::inset);
    engine::RegisterRecord<UISkin::ImageGraphic>("UISkinImageGraphic")
        .Field("Name", &UISkin::ImageGraphic::Name)
        .Field("Label", &UISkin::ImageGraphic::Label)
        .Field("GraphicSprite", &UISkin::ImageGraphic::GraphicSprite)
        .Field("GraphicColor", &UISkin::ImageGraphic::GraphicColor);
    engine::RegisterRecord<UISkin>("UISkin").Field("_name", &UISkin::_name).Field("_uiImages", &UISkin::_uiImages);
}
