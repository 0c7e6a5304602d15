/*
 * Watches, after the camera director's update in each frame, for a change of active view, and ends
 * the blend at once when the new view lies too far from the camera's last position.
 */
#include "game/launch/CameraCut.h"

#include "game/launch/LaunchTypes.h"
#include "platform/cameras/CameraDirector.h"
#include "platform/cameras/VirtualCamera.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/SceneObject.h"

void CameraCut::OnEnable() {
    // Late-frame hooks run after every component's OnLateFrame, so the
    // director has chosen this frame's view when this runs.
    _hook = engine::Engine::Current().AddHook(engine::LoopPhase::LateFrame, [this] { AfterDirector(); });
}

void CameraCut::OnDisable() {
    engine::Engine::Current().RemoveHook(_hook);
    _hook = -1;
}

void CameraCut::AfterDirector() {
    auto* director = GetComponent<engine::CameraDirector>();
    if (!director) return;
    engine::VirtualCamera* view = director->ActiveView();
    // Without a position from an earlier frame there is nothing to measure from, so the first view
    // never causes a cut.
    if (view != _lastView.Get() && view && _hasPosition && director->IsBlending()) {
        const engine::Vec3 target = view->Pose(1).position;
        // With the default of 40, a view 300 units away cuts and one 30 away blends.
        if ((target - _lastPosition).Length() > _cutDistance) {
            const float blend = director->BlendTime();
            director->SetBlendTime(0);
            director->UpdateCamera();  // the running blend ends at its target
            // Restored at once, so later blends keep their length.
            director->SetBlendTime(blend);
            ++_cuts;
        }
    }
    _lastView = view;
    _lastPosition = director->LastPose().position;
    _hasPosition = true;
}

void RegisterCameraCutTypes() {
    engine::RegisterComponent<CameraCut>("CameraCut").Field("_cutDistance", &CameraCut::_cutDistance);
}
