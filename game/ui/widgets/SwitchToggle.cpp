/*
 * Drives a knob and its track from a toggle's change signal. OnSwitch starts Anim, which records
 * the slide and runs Step once at once, then once per frame until Finish sets the end position and
 * track colour. The isRunning flag is set for the length of a slide and keeps a second one from
 * overwriting its shared state.
 */
#include "game/ui/widgets/SwitchToggle.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

using namespace engine;

void SwitchToggle::OnCreate() {
    toggle = GetComponent<Toggle>();
    RectTransform* knob = uiHandleRect.Get();
    if (!toggle || !knob) {
        Log::Warning("SwitchToggle: needs a toggle and a knob on " + Name(), &Object());
        return;
    }
    if (SceneObject* track = knob->Object().Parent()) backgroundImage = track->GetComponent<UIImage>();
    handleImage = knob->Object().GetComponent<UIImage>();
    handlePosition = knob->AnchoredPosition();
    if (backgroundImage) backgroundDefaultColor = backgroundImage->GetColor();
    if (handleImage) handleDefaultColor = handleImage->GetColor();
    _valueChanged = toggle->ValueChanged().Add([this](bool on) { OnSwitch(on); });
    // Comes last, as the colours saved above must be read before a slide can tint the track.
    if (toggle->IsOn()) OnSwitch(true);
}

void SwitchToggle::OnDisable() {
    // Finish uses the knob without testing it, so the test is made here.
    if (isRunning && uiHandleRect) Finish();
}

void SwitchToggle::OnSwitch(bool on) {
    if (isRunning) return;
    Anim(static_cast<float>(Time::GameTime()), slideSeconds, on);
}

void SwitchToggle::Anim(float startTime, float length, bool on) {
    RectTransform* knob = uiHandleRect.Get();
    if (!knob) return;
    isRunning = true;
    _start = startTime;
    _length = length;
    _on = on;
    _x0 = knob->AnchoredPosition().x;
    // The mirror position is -x0: from x0 = -20 the distance is 40, ending at 20.
    _d = -2 * _x0;
    _t = 0;
    if (Step()) StartSequence([this] { return Step(); });
}

// One frame of the slide; false once it has finished.
bool SwitchToggle::Step() {
    RectTransform* knob = uiHandleRect.Get();
    if (!knob) {
        isRunning = false;
        return false;
    }
    if (Time::GameTime() >= _start + _length) {
        Finish();
        return false;
    }
    _t += static_cast<float>(Time::DeltaTime()) / _length;
    // Cubic Bezier with control values 0, d/2, d/2, d.
    float s = 1.5f * _t * (1 - _t) + _t * _t * _t;
    knob->SetAnchoredPosition({_x0 + _d * s, knob->AnchoredPosition().y});
    return true;
}

void SwitchToggle::Finish() {
    RectTransform* knob = uiHandleRect.Get();
    knob->SetAnchoredPosition({_x0 + _d, knob->AnchoredPosition().y});
    if (UIImage* bg = backgroundImage.Get()) bg->SetColor(_on ? backgroundActiveColor : backgroundDefaultColor);
    isRunning = false;
}
