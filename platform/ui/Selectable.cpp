/*
 * Runs the press, release and click states behind pointer, key and tool input. Press and Release
 * change the state, repaint the tint and call the hooks. A pointer's release and its click arrive
 * as two calls, linked by _releasedByPointerUp. Losing the interactable flag or being disabled
 * ends a held press without a click.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneRevision.h"
#include "platform/ui/Canvas.h"

namespace engine {

void Selectable::SetInteractable(bool on) {
    if (on != _interactable) SceneRevision::Bump();
    _interactable = on;
    if (!on && _pressed) Release(false);
    RefreshLook();
}

bool Selectable::IsInteractable() const {
    if (!_interactable || !IsActiveAndEnabled()) return false;
    bool hidden = false;
    for (const SceneObject* o = &Object(); o && !hidden; o = o->Parent())
        o->ForEachComponent<Canvas>([&](const Canvas& c) { hidden = hidden || !c.Enabled(); });
    return !hidden;
}

Graphic* Selectable::TargetGraphic() const {
    if (Graphic* g = _targetGraphic.Get()) return g;
    return Object().GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // The old graphic goes back to white first, or it would keep a pressed or disabled tint that
    // nothing updates any more.
    if (Graphic* old = TargetGraphic()) old->SetTint(Color::White());
    _targetGraphic = graphic;
    RefreshLook();
}

void Selectable::RefreshLook() {
    Graphic* g = TargetGraphic();
    if (!g) return;
    if (!_interactable) g->SetTint(_disabledColor);
    else if (_pressed) g->SetTint(_pressedColor);
    else g->SetTint(_normalColor);
}

void Selectable::Press() {
    if (_pressed || !IsInteractable()) return;
    _pressed = true;
    _releasedByPointerUp = false;
    RefreshLook();
    OnPressed();
}

void Selectable::Release(bool click) {
    if (!_pressed) return;
    _pressed = false;
    RefreshLook();
    OnReleased();
    // Asked again after OnReleased, since that hook may have switched the widget off.
    if (click && IsInteractable()) Click();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    // Must be read before Release clears _pressed; it lets the click that follows count.
    _releasedByPointerUp = _pressed;
    Release(false);
}

void Selectable::OnPointerClick(const PointerEvent&) {
    // Only a click that ends this selectable's own press counts.
    if (!_releasedByPointerUp) return;
    _releasedByPointerUp = false;
    if (IsInteractable()) Click();
}

Event<Selectable&>& Selectable::AnyClicked() {
    static Signal<Selectable&> clicked;
    return clicked;
}

void Selectable::Click() {
    static_cast<Signal<Selectable&>&>(AnyClicked())(*this);
    OnClicked();
}

void Selectable::OnEnable() {
    _enabledAt = Engine::Exists() ? Engine::Current().RealTime() : 0;
    RefreshLook();
}

void Selectable::OnPointerDown(const PointerEvent&) {
    // With a guard of 0.5 and enabling at 10.0, a press at 10.3 is dropped and one at 10.5 is
    // taken.
    if (_appearGuard > 0 && Engine::Exists() && Engine::Current().RealTime() - _enabledAt < _appearGuard) return;
    Press();
}

void Selectable::OnDisable() {
    _releasedByPointerUp = false;
    if (_pressed) Release(false);
}

}  // namespace engine
