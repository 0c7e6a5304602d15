#pragma once
// Selectable: what buttons and toggles share: the interactable flag, the
// pressed state and the look of the target graphic (a tint for normal,
// pressed and disabled; the disabled tint dims the element).
//
// Interactable (IsInteractable) means: the flag is set, the component is
// enabled on an active object, and every canvas above it is enabled. Only
// then does the pointer press it; a non-interactable element still blocks
// the pointer from what lies below it.
//
// A selectable that stops being active while pressed is released (Released
// is raised), so a held button never stays held behind a hidden screen.
//
// With an appear guard (`_appearGuard` seconds, 0 = none), a pointer press in
// the first moment after the selectable was enabled is ignored: a button that
// comes up where the player has just tapped (an advertisement's offer
// replacing the button pressed a moment ago) does not take the second tap of
// a quick double tap. Measured on the real-time clock; keys are not guarded.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandler.h"

namespace engine {

class Selectable : public Component, public PointerHandler {
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool on);
    bool IsInteractable() const;
    bool IsPressed() const { return _pressed; }

    // The graphic that shows the state; the first Graphic on this object when not set.
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);

    Color NormalTint() const { return _normalColor; }
    Color PressedTint() const { return _pressedColor; }
    Color DisabledTint() const { return _disabledColor; }

    // Press and release as a pointer would (keyboard shortcuts and tools use
    // these). Press does nothing unless interactable. Release after a press
    // raises the release; with `click` it then clicks if still interactable.
    void Press();
    void Release(bool click);

    // Raised with every selectable that is clicked (by the pointer, a shortcut
    // key or a tool), before its own click handling; for click sounds and tools.
    static Event<Selectable&>& AnyClicked();

    // Brings the target graphic's tint in line with the state.
    void RefreshLook();

    void OnPointerDown(const PointerEvent&) override;
    float AppearGuard() const { return _appearGuard; }
    void SetAppearGuard(float seconds) { _appearGuard = seconds; }
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    // Hooks for derived widgets.
    virtual void OnPressed() {}
    virtual void OnReleased() {}
    virtual void OnClicked() {}

private:
    void Click();
    friend struct SelectableFields;
    bool _interactable = true;
    Ref<Graphic> _targetGraphic;
    Color _normalColor{1, 1, 1, 1};
    Color _pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color _disabledColor{0.5f, 0.5f, 0.5f, 0.6f};
    bool _pressed = false;
    bool _releasedByPointerUp = false;  // the pointer's Up came; its Click may follow
    float _appearGuard = 0;
    double _enabledAt = -1e9;  // real time of the last OnEnable
};

}  // namespace engine
