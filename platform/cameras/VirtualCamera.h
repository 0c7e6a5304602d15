#pragma once
// VirtualCamera: one view of the scene that can be switched on and off.
// The CameraDirector on the real camera shows the enabled view with the
// highest priority (the most recently enabled one among equals), blending
// over when that changes.
//
// The base view is its object's position and rotation with this lens;
// subclasses compute other poses (GroupFramingCamera).
#include <vector>

#include "platform/core/Component.h"
#include "platform/graphics/CameraPose.h"

namespace engine {

class VirtualCamera : public Component {
public:
    int Priority() const { return _priority; }
    void SetPriority(int p) { _priority = p; }
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }

    // Where this view would put the camera now, for a screen of `aspect`
    // (width / height).
    virtual CameraPose Pose(float aspect) const;

    // Active and enabled views in the order they were (last) enabled.
    static const std::vector<VirtualCamera*>& All();
    long EnableOrder() const { return _enableOrder; }
    // The view that should show: highest priority, then latest enabled; null when none.
    static VirtualCamera* Best();

protected:
    void OnEnable() override;
    void OnDisable() override;

    friend struct CamerasContent;
    int _priority = 10;
    float _fieldOfView = 60;
    float _nearClip = 0.1f;
    float _farClip = 1000;

private:
    long _enableOrder = 0;
};

}  // namespace engine
