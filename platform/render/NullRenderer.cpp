/*
 * Stands in for drawing by counting calls and tracking sizes, while still rejecting empty images,
 * bad target sizes and textures that cannot be targets. Textures carry only dimensions, and the
 * current target decides what OutputSize reports.
 */
#include "platform/render/NullRenderer.h"

#include "platform/core/Log.h"

namespace engine {

namespace {

// Dimensions only; there are no pixels to keep.
class NullTexture : public Texture {
public:
    NullTexture(int w, int h, bool target) : Texture(w, h, target) {}
};

}  // namespace

SizeI NullRenderer::OutputSize() const {
    if (_target) return {_target->Width(), _target->Height()};
    return _size;
}

bool NullRenderer::ReadPixels(Image& out) {
    // The caller's image is emptied even though the read fails, so old pixels are not mistaken for
    // a result.
    out = Image();
    return false;
}

void NullRenderer::DrawTriangles(std::span<const Vertex> vertices, std::span<const int> indices, const Texture*) {
    ++_stats.drawCalls;
    // Without indices, every three vertices form a triangle: 4 vertices with 6 indices count as 2,
    // 6 vertices alone also as 2.
    _stats.triangles += static_cast<long>((indices.empty() ? vertices.size() : indices.size()) / 3);
}

TexturePtr NullRenderer::CreateTexture(const Image& image) {
    if (image.Empty()) {
        Log::Warning("Cannot make a texture from an empty image");
        return nullptr;
    }
    return std::make_shared<NullTexture>(image.width, image.height, false);
}

TexturePtr NullRenderer::CreateRenderTarget(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Warning("Cannot make a render target of size " + std::to_string(width) + "x" + std::to_string(height));
        return nullptr;
    }
    return std::make_shared<NullTexture>(width, height, true);
}

void NullRenderer::SetRenderTarget(TexturePtr target) {
    if (target && !target->IsRenderTarget()) {
        Log::Warning("A texture that is not a render target cannot be drawn into");
        return;
    }
    _target = std::move(target);
    // A clip does not carry over to another target, so callers set it after switching; a rejected
    // target leaves both unchanged.
    _clip.reset();
}

void NullRenderer::DrawText(const Font&, std::string_view utf8, Vec2, Color) {
    if (!utf8.empty()) ++_stats.texts;
}

TexturePtr NullRenderer::MakeTextTexture(const Font& font, std::string_view utf8) {
    if (utf8.empty()) return nullptr;
    Vec2 size = font.Measure(utf8);
    // Text such as "\n" measures zero wide, so each side is raised to at least one pixel.
    return std::make_shared<NullTexture>(std::max(1, static_cast<int>(size.x)), std::max(1, static_cast<int>(size.y)),
                                         false);
}

}  // namespace engine
