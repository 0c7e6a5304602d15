/*
 * Keeps a 0 to 1 value in step with a fill, a knob and a percentage text. Pointer input becomes a
 * value in ValueAt and goes through SetValue, which redraws the parts with Refresh before it tells
 * listeners.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"

namespace engine {

void Slider::SetValue(float value) {
    value = Clamp01(value);
    // Compared after clamping, so setting 1.3 on a slider already at 1 raises nothing.
    if (value == _value) return;
    _value = value;
    Refresh();
    _valueChanged(value);
}

void Slider::SetValueWithoutNotify(float value) {
    _value = Clamp01(value);
    Refresh();
}

void Slider::SetFill(UIImage* fill) {
    _fill = fill;
    Refresh();
}

void Slider::SetHandle(RectTransform* handle) {
    _handle = handle;
    Refresh();
}

void Slider::SetValueText(Text* text) {
    _valueText = text;
    Refresh();
}

float Slider::HandleWidth() const {
    const RectTransform* handle = _handle.Get();
    // The size delta is the full width because Refresh puts both x anchors on the same point.
    return handle ? handle->SizeDelta().x : 0.0f;
}

float Slider::ValueAt(float screenX) const {
    const RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) return _value;
    const RectF r = rect->ScreenRect();
    // The knob's centre travels the slider less the knob's width.
    const float canvasWidth = RectTransform::LayoutOf(Object()).rect.w;
    // Converts the knob to pixels. A 40 unit knob on a 400 unit slider drawn 200 px wide is 20 px,
    // leaving 180 px of travel; a pointer 100 px in gives (100 - 10) / 180 = 0.5.
    const float knob = canvasWidth > 0 ? HandleWidth() * r.w / canvasWidth : 0.0f;
    const float travel = r.w - knob;
    if (travel <= 0) return _value;
    return Clamp01((screenX - r.x - knob / 2) / travel);
}

void Slider::OnPointerDown(const PointerEvent& e) {
    Selectable::OnPointerDown(e);
    // The base class may refuse the press (not interactable, appear guard), and then the value
    // must stay.
    if (IsPressed()) SetValue(ValueAt(e.position.x));
}

void Slider::OnFrame() {
    if (!IsPressed() || !Engine::Exists()) return;
    const Input& input = Engine::Current().GetInput();
    if (input.PointerHeld()) SetValue(ValueAt(input.PointerPosition().x));
}

void Slider::Refresh() {
    if (UIImage* fill = _fill.Get()) fill->SetFillAmount(_value);
    if (RectTransform* handle = _handle.Get()) {
        Vec2 min = handle->AnchorMin(), max = handle->AnchorMax();
        handle->SetAnchorMin({_value, min.y});
        handle->SetAnchorMax({_value, max.y});
        // Pivot at the centre: half a knob in from the end at 0 and at 1.
        const Vec2 at = handle->AnchoredPosition();
        // For a 40 unit knob the offset is +20 at 0, +10 at 0.25 and -20 at 1.
        handle->SetAnchoredPosition({(0.5f - _value) * handle->SizeDelta().x, at.y});
    }
    if (Text* text = _valueText.Get()) {
        text->SetKey(_valueKey, {TextArg::Number(std::round(_value * 100))});
    }
}

}  // namespace engine
