// Authored fields of the scene-drawing components.
#include "platform/content/TypeRegistry.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/GraphicsTypes.h"
#include "platform/graphics/CircleShape.h"
#include "platform/graphics/EllipseShape.h"
#include "platform/graphics/PolygonShape.h"
#include "platform/graphics/RoundedRectShape.h"
#include "platform/graphics/SortGroup.h"
#include "platform/graphics/Sprite.h"

namespace engine {

// Camera, CircleShape and EllipseShape befriend this struct, which lets it take pointers to their
// private members; registration code moved outside it would lose that access.
struct GraphicsContent {
    template <class T>
    static TypeBuilder<T>& ShapeFields(TypeBuilder<T>& b) {
        // Adds the fields common to the drawable shapes and returns the same builder, so each type
        // can chain its own fields after them.
        return b.Field("_color", &T::_color).Field("_gradient", &T::_gradient).Field("_sortOrder", &T::_sortOrder);
    }

    static void Register() {
        // Registration runs from the enum to the record that uses it, then to the components that
        // hold a gradient.
        RegisterEnum<Gradient::Kind>("GradientKind", {{"None", Gradient::Kind::None},
                                                      {"Linear", Gradient::Kind::Linear},
                                                      {"Radial", Gradient::Kind::Radial}});
        RegisterRecord<Gradient>("Gradient")
            .Field("kind", &Gradient::kind)
            .Field("from", &Gradient::from)
            .Field("to", &Gradient::to)
            .Field("angle", &Gradient::angle)
            .Field("center", &Gradient::center)
            .Field("radius", &Gradient::radius);

        // ShapeFields takes a non-const reference, so the builder is kept in a named local rather
        // than passed as a temporary.
        auto circle = RegisterComponent<CircleShape>("CircleShape");
        ShapeFields(circle).Field("_radius", &CircleShape::_radius).Field("_segments", &CircleShape::_segments);
        auto ellipse = RegisterComponent<EllipseShape>("EllipseShape");
        ShapeFields(ellipse).Field("_radii", &EllipseShape::_radii).Field("_segments", &EllipseShape::_segments);
        auto polygon = RegisterComponent<PolygonShape>("PolygonShape");
        ShapeFields(polygon).Field("_points", &PolygonShape::_points);
        auto rect = RegisterComponent<RoundedRectShape>("RoundedRectShape");
        ShapeFields(rect)
            .Field("_size", &RoundedRectShape::_size)
            .Field("_cornerRadius", &RoundedRectShape::_cornerRadius)
            .Field("_cornerSegments", &RoundedRectShape::_cornerSegments);
        auto sprite = RegisterComponent<Sprite>("Sprite");
        // The key is "_texture" while the member is _texturePath: the string and the C++ name are
        // independent, so renaming one does not rename the other.
        ShapeFields(sprite).Field("_size", &Sprite::_size).Field("_texture", &Sprite::_texturePath);

        RegisterComponent<SortGroup>("SortGroup");
        // These bind to the members and not to the setters, so their clamping does not apply here;
        // FocalLength limits the field of view again when projecting. The target texture has no
        // key and is set through SetTargetTexture.
        RegisterComponent<Camera>("Camera")
            .Field("_fieldOfView", &Camera::_fieldOfView)
            .Field("_nearClip", &Camera::_nearClip)
            .Field("_farClip", &Camera::_farClip)
            .Field("_depth", &Camera::_depth)
            .Field("_background", &Camera::_background)
            .Field("_layers", &Camera::_layers);
    }
};

// A free function lets callers register everything without including the component headers.
void RegisterGraphicsTypes() { GraphicsContent::Register(); }

}  // namespace engine
