#pragma once
// CameraDirector: sits with the real Camera and drives it from the virtual
// cameras. Every late frame (after game code has moved things) it shows the
// best enabled VirtualCamera (highest priority, latest enabled among equals);
// when that changes, it blends from wherever the camera was (mid-blend
// included) to the new view over BlendTime with a smooth in-out ease, then
// adds the sum of the running camera shakes.
//
// Blends and shakes run on the real-time clock by default, so they finish
// while the game clock is paused or slowed (a paused tutorial step, a hit
// slow-down); SetUseGameTime(true) runs them on the game clock instead.
// With no enabled view the camera stays where it is; the first view ever
// shown is cut to, not blended.
#include <vector>

#include "platform/cameras/CameraImpulse.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/graphics/CameraPose.h"

namespace engine {

class Camera;
class VirtualCamera;

class CameraDirector : public Component {
public:
    float BlendTime() const { return _blendTime; }
    void SetBlendTime(float seconds) { _blendTime = seconds < 0 ? 0 : seconds; }
    bool UsesGameTime() const { return _useGameTime; }
    void SetUseGameTime(bool game) { _useGameTime = game; }

    VirtualCamera* ActiveView() const { return _active.Get(); }
    bool IsBlending() const;
    // 0..1 through the current blend; 1 when not blending.
    float BlendProgress() const;
    // The pose given to the camera last frame, without shake.
    const CameraPose& LastPose() const { return _lastPose; }

    void AddImpulse(const CameraImpulse& impulse);
    // Summed shake offset (camera right, up) at the director's clock now.
    Vec2 ShakeOffset() const;
    std::size_t RunningImpulses() const { return _impulses.size(); }

    // The director's clock: real or game seconds.
    double Now() const;

    // Runs one update at once (what every late frame does).
    void UpdateCamera();

    static const std::vector<CameraDirector*>& All();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    friend struct CamerasContent;
    float Aspect() const;

    float _blendTime = 0.5f;
    bool _useGameTime = false;

    Ref<VirtualCamera> _active;
    bool _blending = false;
    double _blendStart = 0;
    CameraPose _blendFrom;
    CameraPose _lastPose;
    bool _hasPose = false;
    std::vector<CameraImpulse> _impulses;
};

}  // namespace engine
