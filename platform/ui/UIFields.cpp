// Authored fields of the UI components, for scenes and templates in content/.
#include "platform/content/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UITypes.h"

namespace engine {

// Adds the fields of the Graphic base to the builder of a component made from it, here UIImage and
// Text. T is deduced from the builder while the member pointers name the base, so one list serves
// both types and a field added here reaches both.
struct GraphicFields {
    template <class T>
    static void Add(TypeBuilder<T>& b) {
        b.Field("_color", &Graphic::_color).Field("_raycastTarget", &Graphic::_raycastTarget);
    }
};

// The same arrangement for controls: Button, Toggle and Slider pass their builders through here.
// Besides data fields it adds one operation, bound to the member function SetInteractable and not
// to the stored flag, so using it by name runs that function's code.
struct SelectableFields {
    template <class T>
    static void Add(TypeBuilder<T>& b) {
        b.Field("_interactable", &Selectable::_interactable)
            .Field("_targetGraphic", &Selectable::_targetGraphic)
            .Field("_normalColor", &Selectable::_normalColor)
            .Field("_pressedColor", &Selectable::_pressedColor)
            .Field("_disabledColor", &Selectable::_disabledColor)
            .Field("_appearGuard", &Selectable::_appearGuard)
            .Operation("SetInteractable", &Selectable::SetInteractable);
    }
};

struct RectTransformFields {
    static void Register() {
        RegisterComponent<RectTransform>("RectTransform")
            .Field("_anchorMin", &RectTransform::_anchorMin)
            .Field("_anchorMax", &RectTransform::_anchorMax)
            .Field("_pivot", &RectTransform::_pivot)
            .Field("_anchoredPosition", &RectTransform::_anchoredPosition)
            .Field("_sizeDelta", &RectTransform::_sizeDelta);
    }
};

struct CanvasFields {
    static void Register() {
        RegisterComponent<Canvas>("Canvas")
            .Field("_sortOrder", &Canvas::_sortOrder)
            .Field("_referenceResolution", &Canvas::_referenceResolution)
            .Field("_matchWidthOrHeight", &Canvas::_matchWidthOrHeight)
            .Field("_fitSafeArea", &Canvas::_fitSafeArea);
    }
};

struct ImageFields {
    static void Register() {
        // The strings are the names by which content picks a value, so renaming one breaks content
        // that uses the old spelling. Both enums are registered ahead of the component whose
        // fields have these types.
        RegisterEnum<ImageShape>("ImageShape", {{"Rectangle", ImageShape::Rectangle},
                                                {"RoundedRectangle", ImageShape::RoundedRectangle},
                                                {"Ellipse", ImageShape::Ellipse}});
        RegisterEnum<FillMethod>("FillMethod", {{"None", FillMethod::None},
                                                {"Horizontal", FillMethod::Horizontal},
                                                {"Vertical", FillMethod::Vertical},
                                                {"Radial360", FillMethod::Radial360}});
        // The builder is kept in a local because the helper takes it by non-const reference, and
        // the fields below are then added to the same object.
        auto b = RegisterComponent<UIImage>("Image");
        GraphicFields::Add(b);
        // The name `_texture` is bound to the string `_texturePath`, not to the `_texture`
        // pointer, which Draw fills from that path. Values bound here reach the members without
        // the setters, so SetFillAmount's clamp to 0..1 does not run and FilledPieces clamps the
        // amount again.
        b.Field("_shape", &UIImage::_shape)
            .Field("_cornerRadius", &UIImage::_cornerRadius)
            .Field("_fillMethod", &UIImage::_fillMethod)
            .Field("_fillOrigin", &UIImage::_fillOrigin)
            .Field("_fillClockwise", &UIImage::_fillClockwise)
            .Field("_fillAmount", &UIImage::_fillAmount)
            .Field("_texture", &UIImage::_texturePath)
            .Field("_cutout", &UIImage::_cutout);
    }
};

struct TextFields {
    static void Register() {
        RegisterEnum<TextAlignment>(
            "TextAlignment",
            {{"UpperLeft", TextAlignment::UpperLeft}, {"UpperCenter", TextAlignment::UpperCenter},
             {"UpperRight", TextAlignment::UpperRight}, {"MiddleLeft", TextAlignment::MiddleLeft},
             {"MiddleCenter", TextAlignment::MiddleCenter}, {"MiddleRight", TextAlignment::MiddleRight},
             {"LowerLeft", TextAlignment::LowerLeft}, {"LowerCenter", TextAlignment::LowerCenter},
             {"LowerRight", TextAlignment::LowerRight}});
        auto b = RegisterComponent<Text>("Text");
        GraphicFields::Add(b);
        b.Field("_text", &Text::_text)
            .Field("_key", &Text::_key)
            .Field("_font", &Text::_font)
            .Field("_fontSize", &Text::_fontSize)
            .Field("_minFontSize", &Text::_minFontSize)
            .Field("_alignment", &Text::_alignment)
            .Field("_wrap", &Text::_wrap);
    }
};

struct ToggleFields {
    static void Register() {
        auto b = RegisterComponent<Toggle>("Toggle");
        SelectableFields::Add(b);
        // `_graphic` is the toggle's own field, separate from the `_targetGraphic` that
        // SelectableFields has just added.
        b.Field("_isOn", &Toggle::_isOn).Field("_graphic", &Toggle::_graphic);
    }
};

struct SliderFields {
    static void Register() {
        auto b = RegisterComponent<Slider>("Slider");
        SelectableFields::Add(b);
        b.Field("_value", &Slider::_value)
            .Field("_fill", &Slider::_fill)
            .Field("_handle", &Slider::_handle)
            .Field("_valueText", &Slider::_valueText)
            .Field("_valueKey", &Slider::_valueKey);
    }
};

// Button is registered inline because it adds no fields beyond the shared Selectable ones. A new
// component needs its own call here, since the Register functions do not call one another.
void RegisterUITypes() {
    RectTransformFields::Register();
    CanvasFields::Register();
    ImageFields::Register();
    TextFields::Register();
    auto button = RegisterComponent<Button>("Button");
    SelectableFields::Add(button);
    ToggleFields::Register();
    SliderFields::Register();
}

}  // namespace engine
