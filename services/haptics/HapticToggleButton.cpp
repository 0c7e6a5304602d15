/*
 * Connects a button to the haptics switch and shows a cross while haptics are off. Clicks and the
 * first frame both go through SetHaptics, which keeps the switch and the cross in step.
 */
#include "services/haptics/HapticToggleButton.h"

#include "platform/content/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "services/haptics/HapticService.h"
#include "services/haptics/HapticsTypes.h"

void HapticToggleButton::SetHaptics(bool enabled) {
    HapticService::HapticsEnabled.SetValue(enabled);
    if (engine::RectTransform* cross = _cross.Get()) cross->Object().SetActive(!enabled);
}

void HapticToggleButton::ToggleHaptics() { SetHaptics(!HapticService::HapticsEnabled.Value()); }

void HapticToggleButton::OnCreate() {
    // Without a button on the object nothing is connected, and the component only shows the state.
    if (auto* button = GetComponent<engine::Button>()) _click = button->Clicked().Add([this] { ToggleHaptics(); });
}

// Applies the saved value to itself so that the cross matches it before any click.
void HapticToggleButton::OnFirstFrame() { SetHaptics(HapticService::HapticsEnabled.Value()); }

struct HapticToggleButtonFields {
    static void Register() {
        engine::RegisterComponent<HapticToggleButton>("HapticToggleButton").Field("_cross", &HapticToggleButton::_cross);
    }
};

void RegisterHapticToggleButtonTypes() { HapticToggleButtonFields::Register(); }
