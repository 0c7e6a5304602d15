/*
 * Supplies poses from the object's transform and lens, and chooses among enabled views through a
 * shared list.
 */
#include "platform/cameras/VirtualCamera.h"

#include <algorithm>

#include "platform/core/SceneObject.h"

namespace engine {

namespace {
std::vector<VirtualCamera*>& Listed() {
    static std::vector<VirtualCamera*> views;
    return views;
}
long g_enableCounter = 0;
}  // namespace

CameraPose VirtualCamera::Pose(float) const {
    CameraPose p;
    p.position = GetTransform().Position();
    p.rotation = GetTransform().Rotation();
    p.fieldOfView = _fieldOfView;
    p.nearClip = _nearClip;
    p.farClip = _farClip;
    return p;
}

const std::vector<VirtualCamera*>& VirtualCamera::All() { return Listed(); }

VirtualCamera* VirtualCamera::Best() {
    VirtualCamera* best = nullptr;
    // Priorities are compared on every call, so changing one takes effect without enabling the
    // view again.
    for (VirtualCamera* v : Listed())
        if (!best || v->_priority > best->_priority ||
            (v->_priority == best->_priority && v->_enableOrder > best->_enableOrder))
            best = v;
    return best;
}

void VirtualCamera::OnEnable() {
    // The counter only rises, so switching a view off and on puts it ahead of its equals in
    // priority.
    _enableOrder = ++g_enableCounter;
    Listed().push_back(this);
}

void VirtualCamera::OnDisable() { std::erase(Listed(), this); }

}  // namespace engine
