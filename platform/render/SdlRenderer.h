#pragma once
// The SDL backend of Renderer, over an SDL_Renderer it does not own (the
// Window owns both). Text lines are rendered once into white textures kept
// in a small cache and tinted at draw time, so redrawing the same label each
// frame costs one textured quad.
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlRenderer : public Renderer {
public:
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer() override;  // releases cached text; textures handed out stay valid handles but draw nothing

    std::string BackendName() const override;
    bool IsHeadless() const override { return false; }
    SizeI OutputSize() const override;
    SizeI ScreenSize() const override;

    void Clear(Color color) override;
    void Present() override;
    bool ReadPixels(Image& out) override;

    void DrawTriangles(std::span<const Vertex> vertices, std::span<const int> indices,
                       const Texture* texture) override;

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

    SDL_Renderer* Native() const { return _renderer; }

private:
    struct CachedLine {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        long lastUsed = 0;
    };
    const CachedLine* Line(const Font& font, std::string_view line);
    void SweepTextCache();

    SDL_Renderer* _renderer;
    std::shared_ptr<bool> _alive;  // textures check it before releasing themselves
    TexturePtr _target;
    std::optional<RectI> _clip;
    mutable SizeI _screenSize;
    std::unordered_map<std::string, CachedLine> _lines;
    long _frame = 0;
};

}  // namespace engine
