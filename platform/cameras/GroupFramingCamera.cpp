/*
 * Keeps the base view's rotation and lens but moves the camera back along its viewing direction
 * until the target group's sphere fits.
 */
#include "platform/cameras/GroupFramingCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/cameras/TargetGroup.h"
#include "platform/core/SceneObject.h"

namespace engine {

void GroupFramingCamera::SetTargetGroup(TargetGroup* group) { _targetGroup = Ref<TargetGroup>(group); }

TargetGroup* GroupFramingCamera::GetTargetGroup() const { return _targetGroup.Get(); }

void GroupFramingCamera::SetDistanceRange(float minDistance, float maxDistance) {
    _minDistance = std::max(0.0f, minDistance);
    // The upper limit is raised to the lower one, so a range of 5 to 2 becomes 5 to 5.
    _maxDistance = std::max(_minDistance, maxDistance);
}

float GroupFramingCamera::FramingDistance(float radius, float aspect) const {
    float halfV = std::clamp(_fieldOfView, 1.0f, 179.0f) * 0.5f * Deg2Rad;
    float halfH = std::atan(std::tan(halfV) * std::max(aspect, 1e-3f));
    float half = std::min(halfV, halfH);  // the narrower side decides (portrait: the width)
    // Sine, not tangent, because the view's edges must touch the sphere. At 60 degrees and aspect
    // 0.5, half is about 16.1 degrees; radius 1 with margin 1.2 gives about 4.33.
    float d = radius * std::max(_margin, 0.01f) / std::sin(half);
    return std::clamp(d, _minDistance, _maxDistance);
}

CameraPose GroupFramingCamera::Pose(float aspect) const {
    CameraPose pose = VirtualCamera::Pose(aspect);
    TargetGroup* group = _targetGroup.Get();
    if (!group || group->IsEmpty()) return pose;
    Vec3 centre = group->Center();
    float distance = FramingDistance(group->Radius(), aspect);
    pose.position = centre - pose.Forward() * distance;
    return pose;
}

}  // namespace engine
