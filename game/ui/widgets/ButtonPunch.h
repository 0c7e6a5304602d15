#pragma once
// ButtonPunch: press feedback for the button on the same object: each click
// squeezes the element (a scale punch of -strength over punchSeconds) and puts it
// back exactly on its base scale. The base is the scale at the first frame,
// unless overridden: buttons that a screen scales in from 0 set
// overrideScale, since their first frame may fall inside that animation.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/tween/TweenHandle.h"

class ButtonPunch : public engine::Component {
public:
    // The scale the element returns to.
    engine::Vec3 BaseScale() const { return overrideScale ? overrideStartScale : _startScale; }

    // Authored settings.
    bool overrideScale = false;
    engine::Vec3 overrideStartScale = engine::Vec3::One();
    float strength = 0.1f;
    float punchSeconds = 0.1f;

protected:
    void OnFirstFrame() override;

private:
    void OnClick();
    engine::Vec3 _startScale = engine::Vec3::One();
    engine::TweenHandle _punch;
    engine::ScopedConnection _click;
};
