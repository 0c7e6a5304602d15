#pragma once
// The world pass: draws the shapes that cameras see, in depth order.
//
// Install() adds it to a RenderContext at RenderOrder::World. Each frame it
// first draws the cameras that have a target texture (into their textures),
// then the screen cameras by ascending Depth, each over the one before; UI
// passes come after it. Every drawing call here goes to the renderer's
// current target.
//
// Shapes lie in their object's XY plane and go through the full object
// transform and a perspective projection; triangles that cross the near
// plane are cut at it. Shapes are culled whole beyond the far plane.
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/graphics/CameraPose.h"
#include "platform/render/RenderContext.h"

namespace engine {

class Camera;
class SceneObject;
class Shape;

class WorldRenderer {
public:
    using LayerFilter = std::function<bool(const std::string& layer)>;  // empty: every layer

    static RenderContext::PassId Install(RenderContext& context);

    // What the pass does each frame.
    static void DrawCameras(Renderer& renderer);
    // One camera into the renderer's current target.
    static void DrawCamera(Renderer& renderer, const Camera& camera);

    // The shapes of `shapes` that pass `filter` and are not fully
    // transparent, in drawing order (far to near; see Shape.h).
    static std::vector<Shape*> DrawOrder(const CameraPose& pose, std::span<Shape* const> shapes,
                                         const LayerFilter& filter = {});
    // Draws `shapes` in drawing order as seen through `pose`.
    static void Draw(Renderer& renderer, const CameraPose& pose, std::span<Shape* const> shapes,
                     const LayerFilter& filter = {});

    // The active, enabled shapes of a tree, whether or not it is in a scene
    // (templates built for portraits are not).
    static std::vector<Shape*> ShapesOf(SceneObject& root);
    // A pose looking along +z that fits every shape of the tree, with
    // `margin` (1 = touching the edges) around it, for an image of `aspect`
    // (width / height).
    static CameraPose FramingPose(SceneObject& root, float aspect, float fieldOfView = 30, float margin = 1.1f);
    // Renders the tree's shapes into a new texture: portraits, card pictures.
    // Null when the texture cannot be made.
    static TexturePtr RenderToTexture(Renderer& renderer, SceneObject& root, const CameraPose& pose, SizeI size,
                                      Color background = Color::Clear());
};

}  // namespace engine
