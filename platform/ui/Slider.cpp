/*
 * Maps the pointer's x within the element's screen rectangle to a value and shows it on the fill
 * and the handle. The pressed state gates everything: pointer down sets the first value, then
 * OnFrame polls the pointer for as long as the press lasts.
 */
#include "platform/ui/Slider.h"

#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIImage.h"

namespace engine {

void Slider::SetValue(float value) {
    value = Clamp01(value);
    // Compared after clamping, so setting 1.5 on a slider that is at 1 raises nothing.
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

float Slider::ValueAt(float screenX) const {
    const RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) return _value;
    const RectF r = rect->ScreenRect();
    if (r.w <= 0) return _value;
    // With the left edge at 100 and a width of 200, a pointer at 150 gives 0.25.
    return Clamp01((screenX - r.x) / r.w);
}

void Slider::OnPointerDown(const PointerEvent& e) {
    Selectable::OnPointerDown(e);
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
        // Both x anchors meet at the value, while the y anchors stay as they were.
        handle->SetAnchorMin({_value, min.y});
        handle->SetAnchorMax({_value, max.y});
    }
}

}  // namespace engine
