#pragma once
// HapticToggleButton: the player's haptics switch on a button. Its authored
// `_cross` (a rectangle over the icon) shows while haptics are off.
//
// A click of the Button on the same object toggles the switch. The cross
// follows the switch at every moment, whoever changes it: this button, the
// pause menu's vibration switch (both write HapticService::HapticsEnabled) or
// a reset of every saved value. On its first frame it also writes the stored
// switch back, as it always did.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/reactive/Subscription.h"
#include "platform/ui/RectTransform.h"

class HapticToggleButton : public engine::Component {
public:
    // Writes the switch (which persists it) and shows the cross exactly when off.
    void SetHaptics(bool enabled);
    void ToggleHaptics();

    void SetCross(engine::RectTransform* cross);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    friend struct HapticToggleButtonFields;
    void ShowCross(bool enabled);

    engine::Ref<engine::RectTransform> _cross;
    engine::ScopedConnection _click;
    engine::ScopedConnection _reset;
    engine::Subscription _switch;
};
