#pragma once
// SwitchToggle: the look of an on/off switch over the toggle on the same
// object. On each change of the toggle the knob slides over slideSeconds
// (0.2 s, game clock) to the mirror position across the centre of its track and the track
// takes the active colour (on) or its own colour (off). A change that comes
// while the knob is still sliding starts no second slide, so knob and value
// may disagree until the next change.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIImage.h"

class SwitchToggle : public engine::Component {
public:
    void OnSwitch(bool on);
    // Starts the knob's slide: one step now and one per frame until `length`
    // seconds after `startTime` (game clock).
    void Anim(float startTime, float length, bool on);

    // Authored settings (and what OnCreate fills in).
    engine::Ref<engine::RectTransform> uiHandleRect;  // the knob
    engine::Color backgroundActiveColor{0.3f, 0.8f, 0.4f, 1};
    engine::Color handleActiveColor{1, 1, 1, 1};
    engine::Ref<engine::UIImage> backgroundImage;  // found on the knob's parent
    engine::Ref<engine::UIImage> handleImage;      // found on the knob
    engine::Color backgroundDefaultColor{1, 1, 1, 1};
    engine::Color handleDefaultColor{1, 1, 1, 1};
    engine::Ref<engine::Toggle> toggle;
    engine::Vec2 handlePosition{0, 0};  // the knob's anchored position at creation
    bool isRunning = false;
    float slideSeconds = 0.2f;  // game clock

protected:
    void OnCreate() override;
    // A slide cut short by hiding the switch ends at once, so the switch is
    // not left waiting for a slide that will never finish.
    void OnDisable() override;

private:
    bool Step();
    void Finish();

    // State of the running slide.
    float _start = 0, _length = 0, _x0 = 0, _d = 0, _t = 0;
    bool _on = false;
    engine::ScopedConnection _valueChanged;
};
