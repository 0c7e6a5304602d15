/*
 * Holds an on/off value and enables the check graphic to match it, before listeners hear of a
 * change.
 */
#include "platform/ui/Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == _isOn) return;
    _isOn = on;
    RefreshCheck();
    _valueChanged(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    _isOn = on;
    RefreshCheck();
}

void Toggle::RefreshCheck() {
    if (Graphic* g = _graphic.Get()) g->SetEnabled(_isOn);
}

}  // namespace engine
