#include "platform/graphics/WorldRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Shape.h"
#include "platform/graphics/SortGroup.h"

namespace engine {

namespace {

struct ViewVertex {
    Vec3 view;
    Color color;
    Vec2 uv;
};

ViewVertex Mix(const ViewVertex& a, const ViewVertex& b, float t) {
    return {Lerp(a.view, b.view, t), Lerp(a.color, b.color, t), Lerp(a.uv, b.uv, t)};
}

// Collects triangles of consecutive shapes that share a texture into one call.
class Batch {
public:
    Batch(Renderer& r, const CameraPose& pose) : _r(r), _pose(pose), _screen(r.OutputSize()) {}
    ~Batch() { Flush(); }

    void Begin(const Texture* texture) {
        if (texture != _texture) Flush();
        _texture = texture;
    }
    int Add(const ViewVertex& v) {
        _vertices.push_back({_pose.ViewToScreen(v.view, _screen), v.color, v.uv});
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

void DrawShape(Batch& batch, const CameraPose& pose, float focal, const Shape& shape) {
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

    thread_local std::vector<ViewVertex> verts;
    verts.resize(mesh.points.size());
    bool allNear = true, anyBeforeFar = false;
    const Color fill = shape.GetColor();
    const Gradient& g = shape.GetGradient();
    for (std::size_t i = 0; i < mesh.points.size(); ++i) {
        Vec2 p = mesh.points[i];
        verts[i].view = vo + vx * p.x + vy * p.y;
        verts[i].color = VertexColor(mesh, i, g, fill);
        verts[i].uv = i < mesh.uvs.size() ? mesh.uvs[i] : Vec2{};
        allNear = allNear && verts[i].view.z >= pose.nearClip;
        anyBeforeFar = anyBeforeFar || verts[i].view.z <= pose.farClip;
    }
    if (!anyBeforeFar) return;

    batch.Begin(shape.GetTexture());
    if (allNear) {
        int base = -1;
        for (std::size_t i = 0; i < verts.size(); ++i) {
            int k = batch.Add(verts[i]);
            if (i == 0) base = k;
        }
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
            batch.Triangle(base + mesh.indices[i], base + mesh.indices[i + 1], base + mesh.indices[i + 2]);
        return;
    }
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const ViewVertex tri[3] = {verts[static_cast<std::size_t>(mesh.indices[i])],
                                   verts[static_cast<std::size_t>(mesh.indices[i + 1])],
                                   verts[static_cast<std::size_t>(mesh.indices[i + 2])]};
        ClipTriangle(batch, tri, pose.nearClip);
    }
}

void CollectShapes(SceneObject& o, std::vector<Shape*>& out) {
    if (!o.ActiveSelf()) return;
    for (Shape* s : o.GetComponents<Shape>())
        if (s->Enabled() && !s->IsDestroyed()) out.push_back(s);
    for (const auto& c : o.Children()) CollectShapes(*c, out);
}

}  // namespace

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
    Batch batch(renderer, pose);
    const float focal = pose.FocalLength(renderer.OutputSize());
    for (Shape* s : ordered) DrawShape(batch, pose, focal, *s);
}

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
