#pragma once
// A headless renderer that keeps every triangle drawn, for checking what the
// world pass produces without pixels.
#include <vector>

#include "platform/render/NullRenderer.h"

namespace zan::testing {

class RecordingRenderer : public engine::NullRenderer {
public:
    struct Call {
        std::vector<engine::Vertex> vertices;  // expanded: three per triangle
        // Only a pointer: recording a call does not keep its texture alive.
        const engine::Texture* texture;
    };
    using engine::NullRenderer::NullRenderer;

    void DrawTriangles(std::span<const engine::Vertex> v, std::span<const int> idx,
                       const engine::Texture* texture) override {
        NullRenderer::DrawTriangles(v, idx, texture);
        Call c{{}, texture};
        if (idx.empty()) c.vertices.assign(v.begin(), v.end());
        for (int i : idx) c.vertices.push_back(v[static_cast<std::size_t>(i)]);
        calls.push_back(std::move(c));
    }
    // Kept apart from the triangles, so a test sees which way a shape came.
    void FillConvexPolygon(std::span<const engine::Vec2> outline, engine::Color color) override {
        polygons.push_back({{outline.begin(), outline.end()}, color});
    }
    void Clear(engine::Color c) override { clears.push_back(c); }
    std::vector<engine::Vertex> AllVertices() const {
        std::vector<engine::Vertex> out;
        for (const auto& c : calls) out.insert(out.end(), c.vertices.begin(), c.vertices.end());
        return out;
    }
    std::vector<Call> calls;
    std::vector<engine::Color> clears;
    struct Polygon {
        std::vector<engine::Vec2> outline;
        engine::Color color;
    };
    std::vector<Polygon> polygons;
};

}  // namespace zan::testing
