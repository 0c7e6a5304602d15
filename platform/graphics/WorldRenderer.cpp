// WorldRenderer.cpp, by section:
//   clipping and batching    view-space vertices, triangles clipped at the
//                            near plane, runs of one texture and opacity
//   projection               Prepared / Frame: each shape projected once per
//                            frame, or dropped when the camera cannot see it
//   hidden shapes            shapes that a later opaque convex one covers whole
//                            are not drawn
//   drawing one shape        DrawPrepared (a one-colour convex outline as one
//                            polygon for a renderer that fills polygons)
//   cameras and passes       Install, DrawCamera, DrawCameras
//   draw order and drawing   DrawOrder (sort groups, depth), Draw
//   framing and off-screen   ShapesOf, FramingPose, RenderToTexture
#include "platform/graphics/WorldRenderer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/core/SceneObject.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Shape.h"
#include "platform/graphics/SortGroup.h"

namespace engine {

namespace {

// ---------------------------------------------------- clipping and batching

struct ViewVertex {
    Vec3 view;
    Color color;
    Vec2 uv;
};

ViewVertex Mix(const ViewVertex& a, const ViewVertex& b, float t) {
    return {Lerp(a.view, b.view, t), Lerp(a.color, b.color, t), Lerp(a.uv, b.uv, t)};
}

// Collects triangles of consecutive shapes that share a texture and
// opacity into one call: opaque runs are filled without blending, which the
// software rasteriser does several times faster.
class Batch {
public:
    Batch(Renderer& r, const CameraPose& pose) : _r(r), _pose(pose), _screen(r.OutputSize()) {}
    ~Batch() { Flush(); }

    void Begin(const Texture* texture, bool opaque) {
        if (texture != _texture || opaque != _opaque) Flush();
        _texture = texture;
        _opaque = opaque;
    }
    int Add(const ViewVertex& v) {
        _vertices.push_back({_pose.ViewToScreen(v.view, _screen), v.color, v.uv});
        return static_cast<int>(_vertices.size()) - 1;
    }
    int AddScreen(const Vertex& v) {
        _vertices.push_back(v);
        return static_cast<int>(_vertices.size()) - 1;
    }
    void Triangle(int a, int b, int c) { _indices.insert(_indices.end(), {a, b, c}); }
    void Flush() {
        if (!_indices.empty()) _r.DrawTriangles(_vertices, _indices, _texture);
        _vertices.clear();
        _indices.clear();
    }

private:
    Renderer& _r;
    const CameraPose& _pose;
    SizeI _screen;
    const Texture* _texture = nullptr;
    bool _opaque = false;
    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
};

// Cuts one triangle at the near plane (Sutherland-Hodgman against z = near).
void ClipTriangle(Batch& batch, const ViewVertex (&tri)[3], float nearZ) {
    ViewVertex out[4];
    int n = 0;
    for (int i = 0; i < 3; ++i) {
        const ViewVertex& a = tri[i];
        const ViewVertex& b = tri[(i + 1) % 3];
        bool ain = a.view.z >= nearZ, bin = b.view.z >= nearZ;
        if (ain) out[n++] = a;
        if (ain != bin) out[n++] = Mix(a, b, (nearZ - a.view.z) / (b.view.z - a.view.z));
    }
    if (n < 3) return;
    int first = batch.Add(out[0]);
    int prev = batch.Add(out[1]);
    for (int i = 2; i < n; ++i) {
        int cur = batch.Add(out[i]);
        batch.Triangle(first, prev, cur);
        prev = cur;
    }
}

// A colour the renderer stores as fully opaque.
bool IsOpaque(Color c) { return c.a >= 254.5f / 255.0f; }

float Cross2(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// --------------------------------------------------------------- projection

// One shape made ready for the screen: its vertices projected (when it lies
// wholly before the near plane) or kept in view space to be cut there.
struct Prepared {
    const Shape* shape = nullptr;
    const Texture* texture = nullptr;
    bool opaque = false;
    bool uniform = false;   // untextured, one colour at every vertex
    bool flat = false;      // uniform and opaque
    bool nearCut = false;   // crosses the near plane: no bounds, drawn through ClipTriangle
    bool hidden = false;    // covered whole by a later opaque shape
    RectF bounds;           // on the screen, when !nearCut
    std::size_t vertexBegin = 0, vertexEnd = 0;  // in Frame::screen or Frame::view
    std::size_t indexBegin = 0, indexEnd = 0;    // in Frame::indices, relative to vertexBegin
    int outlineBegin = -1, outlineEnd = -1;      // convex outline (vertex range), for covering
};

struct Frame {
    std::vector<Vertex> screen;
    std::vector<ViewVertex> view;
    std::vector<int> indices;
    std::vector<Prepared> shapes;
};

bool Overlaps(const RectF& a, const RectF& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Projects one shape, or drops it when the camera cannot see it.
void Prepare(Frame& frame, const CameraPose& pose, float focal, SizeI screenSize, const RectF& view,
             const Shape& shape) {
    const Transform& t = shape.GetTransform();
    // The object's plane in view space: origin and the images of local x and y,
    // so each point costs two multiply-adds instead of a walk up the tree.
    Vec3 o = t.TransformPoint({0, 0, 0});
    Quat toView = pose.rotation.Inverse();
    Vec3 vo = pose.ToView(o);
    Vec3 vx = toView * (t.TransformPoint({1, 0, 0}) - o);
    Vec3 vy = toView * (t.TransformPoint({0, 1, 0}) - o);
    // How large one local unit shows, for the curve detail; full detail when
    // the shape's origin is at or behind the near plane.
    float ppu = vo.z > pose.nearClip ? focal * std::max(vx.Length(), vy.Length()) / vo.z : 0.0f;
    const Mesh2D& mesh = shape.LocalMesh(ppu);
    if (mesh.Empty()) return;

    const std::size_t viewBegin = frame.view.size();
    bool allNear = true, anyBeforeFar = false;
    const Color fill = shape.GetColor();
    const Gradient& g = shape.GetGradient();
    bool opaque = shape.GetTexture() == nullptr;
    for (std::size_t i = 0; i < mesh.points.size(); ++i) {
        Vec2 p = mesh.points[i];
        ViewVertex v{vo + vx * p.x + vy * p.y, VertexColor(mesh, i, g, fill),
                     i < mesh.uvs.size() ? mesh.uvs[i] : Vec2{}};
        allNear = allNear && v.view.z >= pose.nearClip;
        anyBeforeFar = anyBeforeFar || v.view.z <= pose.farClip;
        opaque = opaque && IsOpaque(v.color);
        frame.view.push_back(v);
    }
    if (!anyBeforeFar) {
        frame.view.resize(viewBegin);
        return;
    }

    Prepared item;
    item.shape = &shape;
    item.texture = shape.GetTexture();
    item.opaque = opaque;
    item.uniform = !item.texture;
    for (std::size_t i = viewBegin + 1; item.uniform && i < frame.view.size(); ++i)
        item.uniform = frame.view[i].color == frame.view[viewBegin].color;
    item.flat = item.uniform && opaque;
    item.indexBegin = frame.indices.size();
    if (!allNear) {
        // Crossing the near plane, it has no screen box: test it against the
        // sides of the view instead (all points beyond one side: unseen).
        const float kx = static_cast<float>(screenSize.w) * 0.5f / focal;
        const float ky = static_cast<float>(screenSize.h) * 0.5f / focal;
        unsigned outside = 31;
        for (std::size_t i = viewBegin; i < frame.view.size() && outside; ++i) {
            const Vec3 v = frame.view[i].view;
            outside &= (v.x < -v.z * kx ? 1u : 0u) | (v.x > v.z * kx ? 2u : 0u) | (v.y < -v.z * ky ? 4u : 0u) |
                       (v.y > v.z * ky ? 8u : 0u) | (v.z < pose.nearClip ? 16u : 0u);
        }
        if (outside) {
            frame.view.resize(viewBegin);
            return;
        }
        item.nearCut = true;
        item.vertexBegin = viewBegin;
        item.vertexEnd = frame.view.size();
        frame.indices.insert(frame.indices.end(), mesh.indices.begin(), mesh.indices.end());
        item.indexEnd = frame.indices.size();
        frame.shapes.push_back(item);
        return;
    }

    // Wholly before the near plane: project, and skip what lies off the view.
    const std::size_t begin = frame.screen.size();
    Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec2 hi{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (std::size_t i = viewBegin; i < frame.view.size(); ++i) {
        const ViewVertex& v = frame.view[i];
        Vertex sv{pose.ViewToScreen(v.view, screenSize), v.color, v.uv};
        lo = {std::min(lo.x, sv.position.x), std::min(lo.y, sv.position.y)};
        hi = {std::max(hi.x, sv.position.x), std::max(hi.y, sv.position.y)};
        frame.screen.push_back(sv);
    }
    frame.view.resize(viewBegin);
    item.bounds = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    if (!Overlaps(item.bounds, view)) {
        frame.screen.resize(begin);
        return;
    }
    item.vertexBegin = begin;
    item.vertexEnd = frame.screen.size();
    const int n = static_cast<int>(mesh.points.size()) - mesh.outlineBegin;
    if (mesh.convex && n >= 3 && g.kind != Gradient::Kind::Radial && !item.texture) {
        // Any triangulation of a flat-filled convex outline draws the same
        // pixels (textures keep their own split, for identical sampling); a strip
        // along the shape's longer side on the screen keeps the boxes the
        // rasteriser scans close to the shape itself.
        const bool wide = item.bounds.w >= item.bounds.h;
        int start = 0;
        for (int k = 1; k < n; ++k) {
            Vec2 a = frame.screen[begin + static_cast<std::size_t>(mesh.outlineBegin + k)].position;
            Vec2 b = frame.screen[begin + static_cast<std::size_t>(mesh.outlineBegin + start)].position;
            if (wide ? a.x < b.x : a.y < b.y) start = k;
        }
        AppendConvexStrip(frame.indices, 0, mesh.outlineBegin, n, start);
    } else {
        frame.indices.insert(frame.indices.end(), mesh.indices.begin(), mesh.indices.end());
    }
    item.indexEnd = frame.indices.size();
    if (mesh.convex && n >= 3) {
        item.outlineBegin = static_cast<int>(begin) + mesh.outlineBegin;
        item.outlineEnd = static_cast<int>(item.vertexEnd);
    }
    frame.shapes.push_back(item);
}

// ------------------------------------------------------------ hidden shapes

// Whether the convex polygon outline[0..n) holds the point (either winding).
bool ConvexContains(const Vertex* outline, int n, Vec2 p) {
    int sign = 0;
    for (int i = 0; i < n; ++i) {
        Vec2 a = outline[i].position, b = outline[(i + 1) % n].position;
        float c = Cross2(b - a, p - a);
        if (std::abs(c) < 1e-6f) continue;
        int s = c > 0 ? 1 : -1;
        if (sign == 0) sign = s;
        else if (s != sign) return false;
    }
    return sign != 0;
}

// Marks the shapes that a later opaque convex shape covers whole on the
// screen (a backdrop behind a wall): drawing them would change no pixel.
void HideCovered(Frame& frame, const RectF& view) {
    constexpr std::size_t MaxCovers = 8;
    const float minCoverArea = view.w * view.h / 16;  // only large shapes are worth testing against
    std::vector<const Prepared*> covers;
    for (auto it = frame.shapes.rbegin(); it != frame.shapes.rend(); ++it) {
        Prepared& p = *it;
        if (p.nearCut) continue;
        // The part on the screen, grown by a pixel so edge pixels count too.
        const float x0 = std::max(p.bounds.x, view.x) - 1, y0 = std::max(p.bounds.y, view.y) - 1;
        const float x1 = std::min(p.bounds.x + p.bounds.w, view.x + view.w) + 1;
        const float y1 = std::min(p.bounds.y + p.bounds.h, view.y + view.h) + 1;
        const Vec2 corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
        for (const Prepared* c : covers) {
            const Vertex* outline = &frame.screen[static_cast<std::size_t>(c->outlineBegin)];
            const int n = c->outlineEnd - c->outlineBegin;
            bool inside = true;
            for (Vec2 corner : corners) inside = inside && ConvexContains(outline, n, corner);
            if (inside) {
                p.hidden = true;
                break;
            }
        }
        if (p.hidden || !p.opaque || p.texture || p.outlineBegin < 0 || covers.size() >= MaxCovers) continue;
        if ((x1 - x0) * (y1 - y0) >= minCoverArea) covers.push_back(&p);
    }
}

// -------------------------------------------------------------------- bands

void DrawPrepared(Renderer& renderer, Batch& batch, const Frame& frame, const Prepared& p, float nearZ) {
    if (p.uniform && !p.nearCut && p.outlineBegin >= 0 && renderer.PrefersShapes()) {
        // One colour over a convex outline: one polygon, filled row by row.
        batch.Flush();  // what came before goes first
        thread_local std::vector<Vec2> outline;
        outline.clear();
        for (int i = p.outlineBegin; i < p.outlineEnd; ++i)
            outline.push_back(frame.screen[static_cast<std::size_t>(i)].position);
        renderer.FillConvexPolygon(outline, frame.screen[p.vertexBegin].color);
        return;
    }
    batch.Begin(p.texture, p.opaque);
    if (p.nearCut) {
        for (std::size_t i = p.indexBegin; i + 2 < p.indexEnd; i += 3) {
            const ViewVertex tri[3] = {frame.view[p.vertexBegin + static_cast<std::size_t>(frame.indices[i])],
                                       frame.view[p.vertexBegin + static_cast<std::size_t>(frame.indices[i + 1])],
                                       frame.view[p.vertexBegin + static_cast<std::size_t>(frame.indices[i + 2])]};
            ClipTriangle(batch, tri, nearZ);
        }
        return;
    }
    int base = -1;
    for (std::size_t i = p.vertexBegin; i < p.vertexEnd; ++i) {
        int k = batch.AddScreen(frame.screen[i]);
        if (i == p.vertexBegin) base = k;
    }
    for (std::size_t i = p.indexBegin; i + 2 < p.indexEnd; i += 3)
        batch.Triangle(base + frame.indices[i], base + frame.indices[i + 1], base + frame.indices[i + 2]);
}

void CollectShapes(SceneObject& o, std::vector<Shape*>& out) {
    if (!o.ActiveSelf()) return;
    for (Shape* s : o.GetComponents<Shape>())
        if (s->Enabled() && !s->IsDestroyed()) out.push_back(s);
    for (const auto& c : o.Children()) CollectShapes(*c, out);
}

}  // namespace

// ------------------------------------------------------- cameras and passes

RenderContext::PassId WorldRenderer::Install(RenderContext& context) {
    return context.AddPass(RenderOrder::World, "world", [](Renderer& r) { DrawCameras(r); });
}

void WorldRenderer::DrawCamera(Renderer& renderer, const Camera& camera) {
    Color bg = camera.Background();
    if (bg.a >= 1) {
        renderer.Clear(bg);  // cheaper than filling, and the same for an opaque colour
    } else if (bg.a > 0) {
        SizeI s = renderer.OutputSize();
        renderer.FillRect({0, 0, static_cast<float>(s.w), static_cast<float>(s.h)}, bg);
    }
    Draw(renderer, camera.Pose(), Shape::All(), [&camera](const std::string& l) { return camera.SeesLayer(l); });
}

void WorldRenderer::DrawCameras(Renderer& renderer) {
    // Copy: a camera or shape list may change if drawing code logs or throws.
    std::vector<Camera*> cameras = Camera::All();
    for (Camera* c : cameras) {
        if (!c->TargetTexture()) continue;
        TexturePtr previous = renderer.RenderTarget();
        renderer.SetRenderTarget(c->TargetTexture());
        renderer.Clear(Color::Clear());
        DrawCamera(renderer, *c);
        renderer.SetRenderTarget(previous);
    }
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->Depth() < b->Depth(); });
    for (Camera* c : cameras)
        if (!c->TargetTexture()) DrawCamera(renderer, *c);
}

// --------------------------------------------------- draw order and drawing

std::vector<Shape*> WorldRenderer::DrawOrder(const CameraPose& pose, std::span<Shape* const> shapes,
                                             const LayerFilter& filter) {
    struct Item {
        Shape* shape;
        float depth;
    };
    std::vector<Item> items;
    items.reserve(shapes.size());
    for (Shape* s : shapes) {
        if (s->GetColor().a <= 0) continue;
        if (filter && !filter(s->Object().Layer())) continue;
        SortGroup* group = s->GetComponentInParent<SortGroup>();
        const SceneObject& anchor = group ? group->Object() : s->Object();
        items.push_back({s, pose.ToView(anchor.GetTransform().Position()).z});
    }
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.depth != b.depth) return a.depth > b.depth;
        if (a.shape->SortOrder() != b.shape->SortOrder()) return a.shape->SortOrder() < b.shape->SortOrder();
        return a.shape->EnableOrder() < b.shape->EnableOrder();
    });
    std::vector<Shape*> out;
    out.reserve(items.size());
    for (const Item& i : items) out.push_back(i.shape);
    return out;
}

void WorldRenderer::Draw(Renderer& renderer, const CameraPose& pose, std::span<Shape* const> shapes,
                         const LayerFilter& filter) {
    std::vector<Shape*> ordered = DrawOrder(pose, shapes, filter);
    const SizeI size = renderer.OutputSize();
    RectF view{0, 0, static_cast<float>(size.w), static_cast<float>(size.h)};
    if (std::optional<RectI> clip = renderer.ClipRect()) {
        const float x0 = std::max(view.x, static_cast<float>(clip->x));
        const float y0 = std::max(view.y, static_cast<float>(clip->y));
        const float x1 = std::min(view.w, static_cast<float>(clip->x + clip->w));
        const float y1 = std::min(view.h, static_cast<float>(clip->y + clip->h));
        view = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    const float focal = pose.FocalLength(size);
    // Not shared between calls: a shape may render a picture of its own
    // (a portrait) while the world is being prepared.
    Frame frame;
    frame.shapes.reserve(ordered.size());
    for (Shape* s : ordered) Prepare(frame, pose, focal, size, view, *s);
    HideCovered(frame, view);
    Batch batch(renderer, pose);
    for (const Prepared& p : frame.shapes)
        if (!p.hidden) DrawPrepared(renderer, batch, frame, p, pose.nearClip);
}

// --------------------------------------------------- framing and off-screen

std::vector<Shape*> WorldRenderer::ShapesOf(SceneObject& root) {
    std::vector<Shape*> out;
    CollectShapes(root, out);
    return out;
}

CameraPose WorldRenderer::FramingPose(SceneObject& root, float aspect, float fieldOfView, float margin) {
    CameraPose pose;
    pose.fieldOfView = std::clamp(fieldOfView, 1.0f, 179.0f);
    std::vector<Vec3> points;
    for (Shape* s : ShapesOf(root)) {
        const Transform& t = s->GetTransform();
        for (Vec2 p : s->LocalMesh().points) points.push_back(t.TransformPoint({p.x, p.y, 0}));
    }
    if (points.empty()) {
        pose.position = root.GetTransform().Position() - Vec3::Forward() * 10.0f;
        return pose;
    }
    Vec3 lo = points[0], hi = points[0];
    for (Vec3 p : points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    Vec3 centre = (lo + hi) * 0.5f;
    float halfW = (hi.x - lo.x) * 0.5f * margin, halfH = (hi.y - lo.y) * 0.5f * margin;
    float tanV = std::tan(pose.fieldOfView * 0.5f * Deg2Rad);
    float tanH = tanV * std::max(aspect, 1e-3f);
    // Distance to the nearest face of the box, so its front fits.
    float distance = std::max({halfH / tanV, halfW / tanH, 0.01f}) + (hi.z - lo.z) * 0.5f;
    pose.position = {centre.x, centre.y, centre.z - distance};
    pose.nearClip = std::max(0.01f, distance * 0.01f);
    pose.farClip = distance * 10 + (hi.z - lo.z) + 1;
    return pose;
}

TexturePtr WorldRenderer::RenderToTexture(Renderer& renderer, SceneObject& root, const CameraPose& pose, SizeI size,
                                          Color background) {
    TexturePtr target = renderer.CreateRenderTarget(size.w, size.h);
    if (!target) return nullptr;
    TexturePtr previous = renderer.RenderTarget();
    std::optional<RectI> clip = renderer.ClipRect();
    renderer.SetRenderTarget(target);
    renderer.Clear(background);
    std::vector<Shape*> shapes = ShapesOf(root);
    Draw(renderer, pose, shapes);
    renderer.SetRenderTarget(previous);
    renderer.SetClipRect(clip);
    return target;
}

}  // namespace engine
