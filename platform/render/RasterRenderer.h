#pragma once
// The software backend of Renderer: for a window with no GPU renderer (or
// one asked for a software one), it draws each frame into a picture in
// memory with our own rasteriser (Raster.h), then hands the picture to the
// window's SDL renderer in one copy at Present. Filling row by row what a
// shape covers, and blending in place, it costs a fraction of SDL's own
// software triangles, which scan each triangle's whole bounding box and
// blend through a temporary picture.
//
// Textures and render targets are pictures in memory too. Text lines are
// rendered once by SDL_ttf into white pictures kept in a small cache and
// tinted at draw time. Something that draws through the SDL renderer itself
// (the debug overlay) calls BeforeNativeDrawing first, so it lands on top
// of the frame.
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/render/Raster.h"
#include "platform/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class RasterRenderer : public Renderer {
public:
    // Presents through `presenter`, which it does not own.
    explicit RasterRenderer(SDL_Renderer* presenter);
    ~RasterRenderer() override;

    std::string BackendName() const override { return "software"; }
    bool IsHeadless() const override { return false; }
    SizeI OutputSize() const override;
    SizeI ScreenSize() const override;

    void Clear(Color color) override;
    void Present() override;
    bool ReadPixels(Image& out) override;

    void DrawTriangles(std::span<const Vertex> vertices, std::span<const int> indices,
                       const Texture* texture) override;
    void FillConvexPolygon(std::span<const Vec2> outline, Color color) override;
    bool PrefersShapes() const override { return true; }
    void CopyTexture(const Texture& texture, RectF dest, Color tint, std::optional<RectF> source,
                     bool blend) override;

    TexturePtr CreateTexture(const Image& image) override;
    TexturePtr CreateRenderTarget(int width, int height) override;
    void SetRenderTarget(TexturePtr target) override;
    TexturePtr RenderTarget() const override { return _target; }

    void DrawText(const Font& font, std::string_view utf8, Vec2 topLeft, Color color) override;
    TexturePtr MakeTextTexture(const Font& font, std::string_view utf8) override;

    void SetClipRect(std::optional<RectI> rect) override;
    std::optional<RectI> ClipRect() const override { return _clip; }

    void BeforeNativeDrawing() override;

private:
    struct CachedLine {
        std::shared_ptr<PixelBuffer> picture;
        long lastUsed = 0;
    };
    // The picture drawn into now: the render target's, or the screen's.
    PixelBuffer& Canvas();
    ClipBox Box();
    const CachedLine* Line(const Font& font, std::string_view line);
    void SweepTextCache();
    // The screen picture sized to the window's output.
    void FitScreen();
    void Upload();

    SDL_Renderer* _presenter;
    SDL_Texture* _screenTexture = nullptr;  // streaming, the screen picture's size
    SizeI _screenTextureSize{};
    PixelBuffer _screen;
    TexturePtr _target;
    std::optional<RectI> _clip;
    bool _uploaded = false;  // this frame's picture is already with the SDL renderer
    std::unordered_map<std::string, CachedLine> _lines;
    long _frame = 0;
};

}  // namespace engine
