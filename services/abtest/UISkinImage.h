#pragma once
// UISkinImage: shows the sprite and colour of one skin slot on the image of
// its object. Slot None is never touched.
//
// Refresh: a slot no active skin has is an error in the log and leaves the
// image as it is; a slot whose entry has no sprite yet takes this image's
// sprite and colour (in memory), so every other image of the slot follows
// it; otherwise the image takes the entry's sprite and colour, and its
// rectangle the sprite's inset (from the size authored for the image).
#include "platform/core/Ref.h"
#include "platform/ui/UIImage.h"
#include "services/abtest/UISkin.h"
#include "services/abtest/UISkinComponent.h"

class UISkinImage : public UISkinComponent {
public:
    void Refresh() override;

    UISkin::UISkinGraphic CurrentGraphic() const { return _currentGraphic; }

    engine::Ref<engine::UIImage> _image;  // authored, or the image of this object
    UISkin::UISkinGraphic _graphic = UISkin::UISkinGraphic::None;  // authored

protected:
    void OnCreate() override;
    // Only when no refresh has reached it yet (it was made after the choice).
    void OnFirstFrame() override;

private:
    UISkin::UISkinGraphic _currentGraphic = UISkin::UISkinGraphic::None;
    engine::Vec2 _authoredSize;  // of the image's rectangle, before any inset
    bool _sizeKnown = false;
};
