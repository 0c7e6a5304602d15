#pragma once
// OnScreenJoystick: a minimal virtual stick. A pointer press anywhere sets the
// stick's centre; while the pointer is held, Direction() is the offset from
// that centre divided by `_radius` (window pixels), clamped to length 1; it
// goes back to zero when the pointer is released. Nothing in the game reads
// it yet; the composition registers it for later controls.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class OnScreenJoystick : public engine::Component {
public:
    engine::Vec2 Direction() const { return _direction; }
    bool Held() const { return _held; }

    float _radius = 80;  // authored

protected:
    void OnFrame() override;
    void OnDisable() override;

private:
    engine::Vec2 _centre{};
    engine::Vec2 _direction{};
    bool _held = false;
};
