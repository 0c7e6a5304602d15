/*
 * Turns the pointer's position into a stick direction once per frame, with the press point as
 * centre.
 */
#include "app/composition/OnScreenJoystick.h"

#include <cmath>

#include "app/composition/CompositionTypes.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"

void OnScreenJoystick::OnFrame() {
    const engine::Input& input = engine::Engine::Current().GetInput();
    if (input.PointerPressed()) {
        _centre = input.PointerPosition();
        _held = true;
    }
    if (!input.PointerHeld()) {
        _held = false;
        _direction = {};
        return;
    }
    // The pointer is down but its press was not seen, for instance because the component was
    // disabled then; without a centre the direction stays zero.
    if (!_held) return;
    const engine::Vec2 p = input.PointerPosition();
    // The floor keeps the divisions below finite when the authored radius is zero or negative.
    const float radius = _radius > 1e-3f ? _radius : 1e-3f;
    engine::Vec2 d{(p.x - _centre.x) / radius, (p.y - _centre.y) / radius};
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // With radius 80, a drag of (120, 160) gives (1.5, 2) with length 2.5, which becomes (0.6,
    // 0.8).
    if (length > 1) d = {d.x / length, d.y / length};
    _direction = d;
}

// Frames stop while disabled, so a release could go unnoticed and leave the stick deflected.
void OnScreenJoystick::OnDisable() {
    _held = false;
    _direction = {};
}

void RegisterOnScreenJoystickTypes() {
    engine::RegisterComponent<OnScreenJoystick>("OnScreenJoystick").Field("_radius", &OnScreenJoystick::_radius);
}
