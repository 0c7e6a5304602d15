#pragma once
// A view that frames a TargetGroup: it keeps its own object's rotation (the
// authored viewing direction), puts the group's centre in the middle of the
// screen and backs off until the group's bounding sphere, times the margin,
// fits both the height and the width of the screen. The distance stays
// within [minDistance, maxDistance]. With no group, or an empty one, it is
// an ordinary view from its object.
#include "platform/cameras/VirtualCamera.h"
#include "platform/core/Ref.h"

namespace engine {

class TargetGroup;

class GroupFramingCamera : public VirtualCamera {
public:
    void SetTargetGroup(TargetGroup* group);
    TargetGroup* GetTargetGroup() const;
    float Margin() const { return _margin; }
    void SetMargin(float m) { _margin = m; }
    void SetDistanceRange(float minDistance, float maxDistance);

    CameraPose Pose(float aspect) const override;
    // The distance at which a sphere of `radius` fits a view of this lens and aspect.
    float FramingDistance(float radius, float aspect) const;

private:
    friend struct CamerasContent;
    Ref<TargetGroup> _targetGroup;
    float _margin = 1.2f;
    float _minDistance = 1;
    float _maxDistance = 200;
};

}  // namespace engine
