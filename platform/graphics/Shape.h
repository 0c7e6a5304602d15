#pragma once
// Shape: a flat picture drawn in its object's local XY plane (y up), so it
// tilts and shrinks with the object and the camera like a card in space.
// Subclasses give the outline (circle, ellipse, polygon, rounded rectangle,
// sprite); this base keeps the fill colour, gradient, sort order and the
// cached local mesh.
//
// Drawing order (the world pass, WorldRenderer): far to near by the view
// depth of the shape's object (or of its nearest SortGroup ancestor, which
// keeps a multi-part figure together), then by ascending sort order, then
// in the order the shapes were enabled.
//
// Every active and enabled shape is listed in Shape::All() while it is.
#include <vector>

#include "platform/core/Colored.h"
#include "platform/core/Component.h"
#include "platform/graphics/Gradient.h"
#include "platform/graphics/Mesh2D.h"

namespace engine {

class Texture;

class Shape : public Component, public Colored {
public:
    Color GetColor() const override { return _color; }
    void SetColor(Color color) override { _color = color; }

    const Gradient& GetGradient() const { return _gradient; }
    void SetGradient(const Gradient& gradient);

    int SortOrder() const { return _sortOrder; }
    void SetSortOrder(int order) { _sortOrder = order; }

    // The mesh in local units, rebuilt after a change of outline or gradient.
    // Curved outlines are cut into as many segments as `pixelsPerUnit` (how
    // large one local unit shows on the screen) needs for smooth edges, up to
    // their own segment count; 0 asks for that full count.
    const Mesh2D& LocalMesh(float pixelsPerUnit = 0) const;
    virtual const Texture* GetTexture() const { return nullptr; }

    // Active and enabled shapes, in the order they were enabled.
    static const std::vector<Shape*>& All();
    long EnableOrder() const { return _enableOrder; }

    friend struct GraphicsContent;

protected:
    void OnEnable() override;
    void OnDisable() override;

    // The outline changed; the mesh is rebuilt on next use.
    void MarkDirty() { _dirty = true; }
    // `detail`: the segment count Detail() chose, or 0 for the shape's own.
    virtual Mesh2D BuildMesh(int detail) const = 0;
    // Segments the outline needs at this size on screen; 0: it has no curves.
    virtual int Detail(float /*pixelsPerUnit*/) const { return 0; }
    // Segments for a curve of `pixelRadius` on screen, in coarse steps so the
    // mesh is not rebuilt for every small change of size; at most `maxSegments`.
    static int CurveSegments(float pixelRadius, int maxSegments, int minSegments = 8);

    Color _color = Color::White();
    Gradient _gradient;
    int _sortOrder = 0;

private:
    mutable Mesh2D _mesh;
    mutable bool _dirty = true;
    mutable int _meshDetail = -1;
    mutable Gradient _meshGradient;  // the gradient the shades were made for
    mutable bool _shadesValid = false;
    long _enableOrder = 0;
    std::size_t _slot = static_cast<std::size_t>(-1);  // index in All() while listed
};

}  // namespace engine
