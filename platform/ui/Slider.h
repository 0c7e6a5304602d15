#pragma once
// Slider: a horizontal value from 0 to 1 set by the pointer: pressing sets
// the value under the pointer, dragging while held follows it. The optional
// `_fill` image (a horizontal fill) shows the value as its fill amount; the
// optional `_handle` element (the knob) travels along the slider with the
// value, its edges within the slider's ends (at 0 its left edge meets the
// slider's left end, at 1 its right edge the right end), and the pointer
// moves its centre; the optional `_valueText` shows the value as a whole
// percentage through the text `_valueKey` of the string tables ("{0}": 0 to
// 100, written by the language).
//
// ValueChanged gets the new value whenever it changes (by the pointer or by
// SetValue), not when it is set to the value it has.
#include <string>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Selectable.h"

namespace engine {

class RectTransform;
class Text;
class UIImage;

class Slider : public Selectable {
public:
    float Value() const { return _value; }
    void SetValue(float value);  // clamped to 0..1
    void SetValueWithoutNotify(float value);
    Event<float>& ValueChanged() { return _valueChanged; }

    // The value a pointer at `screenX` (pixels) stands for: 0 at the left
    // edge, 1 at the right edge, clamped.
    float ValueAt(float screenX) const;

    void SetFill(UIImage* fill);
    void SetHandle(RectTransform* handle);
    void SetValueText(Text* text);

    void OnPointerDown(const PointerEvent& e) override;

protected:
    void OnCreate() override { RefreshLook(); Refresh(); }
    void OnFrame() override;

private:
    friend struct SliderFields;
    void Refresh();
    float _value = 1;
    Ref<UIImage> _fill;
    Ref<RectTransform> _handle;
    Ref<Text> _valueText;
    std::string _valueKey = "value";
    Signal<float> _valueChanged;
    float HandleWidth() const;
};

}  // namespace engine
