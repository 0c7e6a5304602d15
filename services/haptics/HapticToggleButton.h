#pragma once
// HapticToggleButton: the player's haptics switch on a button. Its authored
// `_cross` (a rectangle over the icon) shows while haptics are off.
//
// A click of the Button on the same object toggles the switch. On its
// first frame it brings the cross in line with the stored switch.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"

class HapticToggleButton : public engine::Component {
public:
    // Writes the switch (which persists it) and shows the cross exactly when off.
    void SetHaptics(bool enabled);
    void ToggleHaptics();

    void SetCross(engine::RectTransform* cross) { _cross = cross; }

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    friend struct HapticToggleButtonFields;
    engine::Ref<engine::RectTransform> _cross;
    engine::ScopedConnection _click;
};
