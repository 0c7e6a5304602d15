/*
 * Turns rectangles, convex polygons and textured quads into vertex and index lists for the
 * backend's DrawTriangles, so a backend that supplies that call gets these shapes with it. Loading
 * a bitmap likewise ends in the backend's CreateTexture. Fonts come from a map that shares one
 * object among callers asking for the same file and size.
 */
#include "platform/render/Renderer.h"

#include <algorithm>
#include <vector>

namespace engine {

TexturePtr Renderer::LoadTexture(const std::string& path) {
    Image image;
    if (!LoadBmp(path, image)) return nullptr;
    return CreateTexture(image);
}

void Renderer::FillRect(RectF r, Color c) {
    const Vertex v[4] = {{{r.x, r.y}, c}, {{r.x + r.w, r.y}, c}, {{r.x + r.w, r.y + r.h}, c}, {{r.x, r.y + r.h}, c}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    DrawTriangles(v, idx);
}

void Renderer::FillConvexPolygon(std::span<const Vec2> outline, Color color) {
    if (outline.size() < 3) return;
    thread_local std::vector<Vertex> vertices;
    thread_local std::vector<int> indices;
    vertices.clear();
    indices.clear();
    for (Vec2 p : outline) vertices.push_back({p, color, {}});
    // A fan around vertex 0: five points give (0,1,2), (0,2,3), (0,3,4). It covers the outline
    // exactly only if that is convex.
    for (int i = 2; i < static_cast<int>(outline.size()); ++i) indices.insert(indices.end(), {0, i - 1, i});
    DrawTriangles(vertices, indices);
}

void Renderer::CopyTexture(const Texture& texture, RectF dest, Color tint, std::optional<RectF> source, bool) {
    DrawTexture(texture, dest, tint, source);
}

void Renderer::DrawTexture(const Texture& texture, RectF d, Color tint, std::optional<RectF> source) {
    float tw = static_cast<float>(std::max(1, texture.Width()));
    float th = static_cast<float>(std::max(1, texture.Height()));
    RectF s = source.value_or(RectF{0, 0, tw, th});
    // Texture pixels to 0..1: x 16 and w 32 in a texture 64 wide give u from 0.25 to 0.75.
    float u0 = s.x / tw, v0 = s.y / th, u1 = (s.x + s.w) / tw, v1 = (s.y + s.h) / th;
    const Vertex v[4] = {{{d.x, d.y}, tint, {u0, v0}},
                         {{d.x + d.w, d.y}, tint, {u1, v0}},
                         {{d.x + d.w, d.y + d.h}, tint, {u1, v1}},
                         {{d.x, d.y + d.h}, tint, {u0, v1}}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    DrawTriangles(v, idx, &texture);
}

FontPtr Renderer::GetFont(const std::string& nameOrPath, int pixelSize) {
    // The key holds the resolved path and the clamped size, so sizes 0 and 1 share one font.
    auto key = std::make_tuple(Font::ResolvePath(nameOrPath), std::clamp(pixelSize, 1, 512));
    auto it = _fonts.find(key);
    if (it != _fonts.end()) return it->second;
    auto font = std::make_shared<Font>(std::get<0>(key), std::get<1>(key));
    _fonts.emplace(key, font);
    return font;
}

}  // namespace engine
