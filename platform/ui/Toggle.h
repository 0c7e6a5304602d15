#pragma once
// Toggle: an on/off control; a click flips it. ValueChanged gets the new
// value whenever it changes (by click or by SetIsOn), not when it is set to
// the value it has. The optional `_graphic` (a checkmark) shows while on.
#include "platform/core/Event.h"
#include "platform/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable {
public:
    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Event<bool>& ValueChanged() { return _valueChanged; }

    Graphic* CheckGraphic() const { return _graphic.Get(); }
    void SetCheckGraphic(Graphic* g) { _graphic = g; RefreshCheck(); }

protected:
    void OnCreate() override { RefreshCheck(); }
    void OnClicked() override { SetIsOn(!_isOn); }

private:
    friend struct ToggleFields;
    void RefreshCheck();
    bool _isOn = false;
    Ref<Graphic> _graphic;
    Signal<bool> _valueChanged;
};

}  // namespace engine
