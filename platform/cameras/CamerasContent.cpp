// Authored fields of the camera-system components.
#include "platform/cameras/CameraDirector.h"
#include "platform/cameras/CameraTypes.h"
#include "platform/cameras/GroupFramingCamera.h"
#include "platform/cameras/ImpulseSource.h"
#include "platform/cameras/TargetGroup.h"
#include "platform/cameras/VirtualCamera.h"
#include "platform/content/TypeRegistry.h"

namespace engine {

// Lists the fields content may set on each camera type. It is a struct because the components name
// it as a friend, which lets it take pointers to their private members. Those pointers bypass the
// setters, so limits applied there do not cover authored values.
struct CamerasContent {
    static void Register() {
        RegisterComponent<VirtualCamera>("VirtualCamera")
            .Field("_priority", &VirtualCamera::_priority)
            .Field("_fieldOfView", &VirtualCamera::_fieldOfView)
            .Field("_nearClip", &VirtualCamera::_nearClip)
            .Field("_farClip", &VirtualCamera::_farClip);
        // Builds on the base view's registration, so priority and lens fields are not repeated
        // here.
        RegisterComponent<GroupFramingCamera>("GroupFramingCamera")
            .Inherit<VirtualCamera>()
            .Field("_targetGroup", &GroupFramingCamera::_targetGroup)
            .Field("_margin", &GroupFramingCamera::_margin)
            .Field("_minDistance", &GroupFramingCamera::_minDistance)
            .Field("_maxDistance", &GroupFramingCamera::_maxDistance);
        RegisterRecord<TargetGroup::Member>("TargetGroupMember")
            .Field("target", &TargetGroup::Member::target)
            .Field("weight", &TargetGroup::Member::weight)
            .Field("radius", &TargetGroup::Member::radius);
        RegisterComponent<TargetGroup>("TargetGroup").Field("_members", &TargetGroup::_members);
        // The start time is left out because GenerateImpulse stamps it from each director's clock.
        RegisterRecord<CameraImpulse>("CameraImpulse")
            .Field("strength", &CameraImpulse::strength)
            .Field("amplitude", &CameraImpulse::amplitude)
            .Field("duration", &CameraImpulse::duration)
            .Field("frequency", &CameraImpulse::frequency)
            .Field("direction", &CameraImpulse::direction);
        // A source without an authored name answers to its object's name.
        RegisterComponent<ImpulseSource>("ImpulseSource")
            .Field("_sourceName", &ImpulseSource::_sourceName)
            .Field("_shape", &ImpulseSource::_shape);
        // Only settings are listed; blend progress and running shakes are runtime state. A
        // negative blend time acts like zero, since UpdateCamera blends only when it is above
        // zero.
        RegisterComponent<CameraDirector>("CameraDirector")
            .Field("_blendTime", &CameraDirector::_blendTime)
            .Field("_useGameTime", &CameraDirector::_useGameTime);
    }
};

void RegisterCameraTypes() { CamerasContent::Register(); }

}  // namespace engine
