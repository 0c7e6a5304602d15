#pragma once
// Camera: sees the world from its object's position along the object's
// forward (+z) axis, with the object's up as screen up.
//
// The world pass draws every active and enabled camera without a target
// texture onto the screen, lowest Depth first (so a higher-depth camera
// draws over a lower one); a camera with a target texture draws into it
// instead, before the screen cameras. Camera::Main() is the screen camera
// with the highest depth (earliest enabled on ties): the one that "shows".
//
// A camera draws the shapes whose object's layer is in Layers(); an empty
// list means every layer.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/graphics/CameraPose.h"
#include "platform/render/Texture.h"

namespace engine {

class Camera : public Component {
public:
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees < 1 ? 1 : (degrees > 179 ? 179 : degrees); }
    float NearClip() const { return _nearClip; }
    void SetNearClip(float d) { _nearClip = d > 1e-4f ? d : 1e-4f; }
    float FarClip() const { return _farClip; }
    void SetFarClip(float d) { _farClip = d; }
    int Depth() const { return _depth; }
    void SetDepth(int depth) { _depth = depth; }

    // Filled over the camera's area before it draws; alpha 0: nothing.
    Color Background() const { return _background; }
    void SetBackground(Color c) { _background = c; }

    const std::vector<std::string>& Layers() const { return _layers; }
    void SetLayers(std::vector<std::string> layers) { _layers = std::move(layers); }
    bool SeesLayer(const std::string& layer) const;

    // Null: the screen.
    const TexturePtr& TargetTexture() const { return _target; }
    void SetTargetTexture(TexturePtr target) { _target = std::move(target); }

    // Position and rotation from the object, lens from this component.
    CameraPose Pose() const;
    // Moves the object and sets the lens (virtual camera systems drive the camera this way).
    void ApplyPose(const CameraPose& pose);

    // Projection helpers for the current output (or target texture) size.
    std::optional<Vec3> WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec2 screen, float depth) const;
    SizeI ScreenSize() const;

    // Active and enabled cameras, in the order they were enabled.
    static const std::vector<Camera*>& All();
    static Camera* Main();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct GraphicsContent;
    float _fieldOfView = 60;
    float _nearClip = 0.1f;
    float _farClip = 1000;
    int _depth = 0;
    Color _background = Color::Clear();
    std::vector<std::string> _layers;
    TexturePtr _target;
};

}  // namespace engine
