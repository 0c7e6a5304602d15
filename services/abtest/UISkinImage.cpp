/*
 * Copies a skin entry's look onto a UI image, or the image's look into an entry that has no sprite
 * yet. Refresh asks the manager for the entry of _graphic and goes one of these two ways;
 * _currentGraphic then records the slot handled, which lets OnFirstFrame skip a second pass.
 */
#include "services/abtest/UISkinImage.h"

#include "platform/content/TypeRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "services/abtest/ABTestTypes.h"
#include "services/abtest/UISkinManager.h"

void UISkinImage::OnCreate() {
    if (!_image) _image = Object().GetComponent<engine::UIImage>();
}

void UISkinImage::OnFirstFrame() {
    if (_currentGraphic != _graphic) UISkinComponent::OnFirstFrame();
}

void UISkinImage::Refresh() {
    UISkinManager* manager = Manager();
    if (!manager || _graphic == UISkin::UISkinGraphic::None) return;
    if (!_image) _image = Object().GetComponent<engine::UIImage>();
    UISkin::ImageGraphic* entry = manager->GetImage(_graphic);
    if (!entry) {
        engine::Log::Error(std::string("No graphic found for ") + UISkinGraphicName(_graphic) + " in current skin " +
                               manager->SkinListText(),
                           &Object());
        return;
    }
    engine::UIImage* image = _image.Get();
    // The sprite lent here names no inset, so that stays at its default of 0, and the lending
    // image itself is not changed.
    if (!entry->GraphicSprite) {
        engine::Log::Info("Updating the skin " + manager->SkinListText() + " graphic " + UISkinGraphicName(_graphic));
        if (image)
            manager->UpdateSkinGraphic(_graphic, UISkinSprite{image->Shape(), image->CornerRadius()}, image->GetColor());
    } else if (image) {
        if (entry->Skin) engine::Log::Info("UI Skin for " + Object().Name() + " updated from " + entry->Skin->Name());
        image->SetShape(entry->GraphicSprite->shape);
        image->SetCornerRadius(entry->GraphicSprite->cornerRadius);
        image->SetColor(entry->GraphicColor);
        // The rectangle is left alone until a skin insets it (others may size it).
        const float inset = entry->GraphicSprite->inset;
        if (auto* rect = Object().GetComponent<engine::RectTransform>(); rect && (inset != 0 || _sizeKnown)) {
            // The size is taken once, before the first change made here, and each inset is counted
            // from it. With 100 x 60 and an inset of 4 the size becomes 92 x 52; a later skin with
            // inset 0 restores 100 x 60. Reading the size afresh each time would shrink it further
            // with every refresh.
            if (!_sizeKnown) _authoredSize = rect->SizeDelta();
            _sizeKnown = true;
            rect->SetSizeDelta({_authoredSize.x - 2 * inset, _authoredSize.y - 2 * inset});
        }
    }
    // The returns above skip this, so a refresh without a manager or entry leaves _currentGraphic
    // as it was and the first frame can try again.
    _currentGraphic = _graphic;
}

void RegisterUISkinImageTypes() {
    engine::RegisterComponent<UISkinImage>("UISkinImage")
        .Field("_parentSkinManager", &UISkinImage::_parentSkinManager)
        .Field("_image", &UISkinImage::_image)
        .Field("_graphic", &UISkinImage::_graphic);
}
