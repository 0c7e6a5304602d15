/*
 * Drives the Camera on the same object from the virtual cameras. Each late frame UpdateCamera
 * drops finished shakes, picks the best view, starts a blend if the choice changed, and applies
 * the resulting pose plus shake. Enabled directors list themselves, which is how impulse sources
 * reach them. Blend and shake times must both come from Now(), since they are compared with it
 * later.
 */
#include "platform/cameras/CameraDirector.h"

#include <algorithm>

#include "platform/cameras/VirtualCamera.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/graphics/Camera.h"
#include "platform/render/RenderContext.h"

namespace engine {

namespace {
std::vector<CameraDirector*>& Listed() {
    static std::vector<CameraDirector*> directors;
    return directors;
}
// Eases in and out with zero slope at both ends: t = 0.25 gives 0.0625 * 2.5, about 0.16.
float SmoothStep(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}
}  // namespace

double CameraDirector::Now() const {
    Engine& e = Engine::Current();
    return _useGameTime ? e.GameTime() : e.RealTime();
}

bool CameraDirector::IsBlending() const { return _blending && BlendProgress() < 1; }

float CameraDirector::BlendProgress() const {
    if (!_blending || _blendTime <= 0) return 1;
    // The subtraction stays in double, so a large clock value does not cost the blend its
    // precision.
    return Clamp01(static_cast<float>((Now() - _blendStart) / _blendTime));
}

void CameraDirector::AddImpulse(const CameraImpulse& impulse) { _impulses.push_back(impulse); }

Vec2 CameraDirector::ShakeOffset() const {
    double now = Now();
    Vec2 sum{};
    for (const CameraImpulse& i : _impulses) sum += i.OffsetAt(now);
    return sum;
}

float CameraDirector::Aspect() const {
    SizeI s{};
    if (Camera* cam = GetComponent<Camera>()) s = cam->ScreenSize();
    else s = RenderContext::CurrentRenderer().ScreenSize();
    return s.h > 0 ? static_cast<float>(s.w) / static_cast<float>(s.h) : 9.0f / 16.0f;
}

void CameraDirector::UpdateCamera() {
    const double now = Now();
    std::erase_if(_impulses, [now](const CameraImpulse& i) { return i.Finished(now); });

    VirtualCamera* best = VirtualCamera::Best();
    float aspect = Aspect();
    if (best != _active.Get()) {
        if (best && _hasPose && _blendTime > 0) {
            _blendFrom = _lastPose;  // where the camera is now, even mid-blend
            _blendStart = now;
            _blending = true;
        } else {
            // Reached on the first view, with a zero blend time, or when no view is left. In the
            // last case the pose is held, and the next view blends from it.
            _blending = false;
        }
        _active = Ref<VirtualCamera>(best);
    }
    if (best) {
        // The target is asked for every frame, so a blend follows a view that is still moving.
        CameraPose target = best->Pose(aspect);
        if (_blending) {
            float t = BlendProgress();
            _lastPose = CameraPose::Lerp(_blendFrom, target, SmoothStep(t));
            if (t >= 1) _blending = false;
        } else {
            _lastPose = target;
        }
        _hasPose = true;
    }
    if (!_hasPose) return;

    Camera* cam = GetComponent<Camera>();
    if (!cam) return;
    // Shake goes on a copy; otherwise the next blend would start from a shaken position.
    CameraPose shown = _lastPose;
    Vec2 shake = ShakeOffset();
    shown.position += shown.rotation * Vec3::Right() * shake.x + shown.rotation * Vec3::Up() * shake.y;
    cam->ApplyPose(shown);
}

const std::vector<CameraDirector*>& CameraDirector::All() { return Listed(); }

void CameraDirector::OnEnable() { Listed().push_back(this); }
void CameraDirector::OnDisable() { std::erase(Listed(), this); }
void CameraDirector::OnLateFrame() { UpdateCamera(); }

}  // namespace engine
