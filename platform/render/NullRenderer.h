#pragma once
// The headless backend: no window and no pixels. It keeps an output size,
// texture dimensions, the render target, the clip rectangle and the draw
// counters, and measures text with the real fonts, so layout and logic run
// exactly as with a window.
#include "platform/render/Renderer.h"

namespace engine {

class NullRenderer : public Renderer {
public:
    explicit NullRenderer(SizeI outputSize = {540, 960}) : _size(outputSize) {}

    std::string BackendName() const override { return "null"; }
    bool IsHeadless() const override { return true; }
    SizeI OutputSize() const override;
    SizeI ScreenSize() const override { return _size; }
    void SetOutputSize(SizeI size) { _size = size; }

    void Clear(Color) override {}
    void Present() override { _stats = {}; }
    bool ReadPixels(Image& out) override;

    void DrawTriangles(std::span<const Vertex> vertices, std::span<const int> indices,
                       const Texture* texture) override;

    TexturePtr CreateTexture(const Image& image) override;
    TexturePtr CreateRenderTarget(int width, int height) override;
    void SetRenderTarget(TexturePtr target) override;
    TexturePtr RenderTarget() const override { return _target; }

    void DrawText(const Font& font, std::string_view utf8, Vec2 topLeft, Color color) override;
    TexturePtr MakeTextTexture(const Font& font, std::string_view utf8) override;

    void SetClipRect(std::optional<RectI> rect) override { _clip = rect; }
    std::optional<RectI> ClipRect() const override { return _clip; }

private:
    SizeI _size;
    TexturePtr _target;
    std::optional<RectI> _clip;
};

}  // namespace engine
