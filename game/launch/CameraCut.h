#pragma once
// CameraCut: put next to the CameraDirector of the real camera. When the
// director turns to a view farther than `_cutDistance` from where the camera
// stands (the next arena of a scenery, which stands hundreds of units away),
// the camera cuts to it instead of blending through the empty space between;
// nearby views (summon to fight camera, the special close-up) still blend.
// It acts after the director has updated, in the same frame.
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {
class CameraDirector;
class VirtualCamera;
}  // namespace engine

class CameraCut : public engine::Component {
public:
    float _cutDistance = 40;  // authored, world units

    int Cuts() const { return _cuts; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void AfterDirector();

    engine::Ref<engine::VirtualCamera> _lastView;
    engine::Vec3 _lastPosition{};
    bool _hasPosition = false;
    int _cuts = 0;
    engine::Engine::HookId _hook = -1;
};
