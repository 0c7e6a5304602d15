#pragma once
// StageView: shows what a stage camera sees inside a UI image. The camera
// draws into a texture of `_resolution` pixels (made on the first frame),
// which the image on this object stretches over its rectangle. The camera
// draws only while the view is shown, so a hidden stage costs nothing.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/graphics/Camera.h"

class StageView : public engine::Component {
public:
    engine::Ref<engine::Camera> _camera;
    engine::Vec2 _resolution{512, 512};

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

private:
    void Attach();
    bool _attached = false;
};
