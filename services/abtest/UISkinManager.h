#pragma once
// UISkinManager: the active UI skins, in layers: a slot is looked up from the
// last skin to the first, so later skins take precedence and missing
// (unset) skins are skipped. Every change refreshes all skin components of
// the loaded scenes, inactive ones included.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "services/abtest/UISkin.h"

class UISkinManager : public engine::Component {
public:
    using SkinPtr = std::shared_ptr<UISkin>;

    const std::vector<SkinPtr>& CurrentSkin() const { return _currentSkins; }

    UISkin::ImageGraphic* GetImage(UISkin::UISkinGraphic graphic) const;
    void SetSkins(std::vector<SkinPtr> skins);
    void SetSkin(SkinPtr skin);
    // At `index` clamped to the list; an empty list gets the skin as its only entry.
    void ReplaceSkin(int index, SkinPtr skin);
    void AddSkin(std::vector<SkinPtr> skins);
    // Writes into the entry that GetImage finds (nothing when none does).
    void UpdateSkinGraphic(UISkin::UISkinGraphic graphic, const UISkinSprite& sprite, engine::Color color);
    void RefreshAll();

    // "[NewUI, ClassicUI]"; a missing skin shows as "null".
    std::string SkinListText() const;

    std::vector<SkinPtr> _currentSkins;  // authored

protected:
    void OnCreate() override;
};
