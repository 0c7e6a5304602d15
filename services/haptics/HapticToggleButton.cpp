#include "services/haptics/HapticToggleButton.h"

#include "platform/content/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "services/haptics/HapticService.h"
#include "services/haptics/HapticsTypes.h"

void HapticToggleButton::SetHaptics(bool enabled) {
    HapticService::HapticsEnabled().SetValue(enabled);
    ShowCross(enabled);  // also told by the subscription; this keeps it true without one
}

void HapticToggleButton::ToggleHaptics() { SetHaptics(!HapticService::HapticsEnabled().Value()); }

void HapticToggleButton::SetCross(engine::RectTransform* cross) {
    _cross = cross;
    ShowCross(HapticService::HapticsEnabled().Value());
}

void HapticToggleButton::ShowCross(bool enabled) {
    if (engine::RectTransform* cross = _cross.Get()) cross->Object().SetActive(!enabled);
}

void HapticToggleButton::OnCreate() {
    if (auto* button = GetComponent<engine::Button>()) _click = button->Clicked().Add([this] { ToggleHaptics(); });
    _switch = HapticService::HapticsEnabled().Subscribe([this](bool enabled) { ShowCross(enabled); });
    // A reset deletes the file behind every saved value without telling their
    // observers: the switch is back at its default.
    _reset = SavedValue<>::WasReset().Add([this] { ShowCross(HapticService::HapticsEnabled().Value()); });
}

void HapticToggleButton::OnFirstFrame() { SetHaptics(HapticService::HapticsEnabled().Value()); }

struct HapticToggleButtonFields {
    static void Register() {
        engine::RegisterComponent<HapticToggleButton>("HapticToggleButton").Field("_cross", &HapticToggleButton::_cross);
    }
};

void RegisterHapticToggleButtonTypes() { HapticToggleButtonFields::Register(); }
