/*
 * Projects points through a pose taken fresh from the object's transform and the lens fields, so
 * the results follow the object without any cached state to refresh. OnEnable and OnDisable
 * maintain one shared list of cameras, which All exposes and Main searches.
 */
#include "platform/graphics/Camera.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/render/RenderContext.h"

namespace engine {

namespace {
// Built on first call, so it needs no static initialisation order. The pointers do not own their
// cameras.
std::vector<Camera*>& Listed() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

bool Camera::SeesLayer(const std::string& layer) const {
    return _layers.empty() || std::find(_layers.begin(), _layers.end(), layer) != _layers.end();
}

CameraPose Camera::Pose() const {
    CameraPose p;
    p.position = GetTransform().Position();
    p.rotation = GetTransform().Rotation();
    p.fieldOfView = _fieldOfView;
    p.nearClip = _nearClip;
    p.farClip = _farClip;
    return p;
}

void Camera::ApplyPose(const CameraPose& pose) {
    GetTransform().SetPosition(pose.position);
    GetTransform().SetRotation(pose.rotation);
    // The lens goes through the setters, so a pose with a 200 degree field of view leaves 179
    // stored.
    SetFieldOfView(pose.fieldOfView);
    SetNearClip(pose.nearClip);
    SetFarClip(pose.farClip);
}

SizeI Camera::ScreenSize() const {
    if (_target) return {_target->Width(), _target->Height()};
    return RenderContext::CurrentRenderer().ScreenSize();
}

std::optional<Vec3> Camera::WorldToScreen(Vec3 world) const { return Pose().WorldToScreen(world, ScreenSize()); }

Vec3 Camera::ScreenToWorld(Vec2 screen, float depth) const { return Pose().ScreenToWorld(screen, depth, ScreenSize()); }

const std::vector<Camera*>& Camera::All() { return Listed(); }

Camera* Camera::Main() {
    Camera* best = nullptr;
    // Strict comparison keeps the earlier-enabled camera on equal depths.
    for (Camera* c : Listed())
        if (!c->_target && (!best || c->_depth > best->_depth)) best = c;
    return best;
}

void Camera::OnEnable() { Listed().push_back(this); }

void Camera::OnDisable() { std::erase(Listed(), this); }

}  // namespace engine
