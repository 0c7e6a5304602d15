#pragma once
// Renderer: everything the engine draws goes through this interface, so that
// nothing above platform/render sees the graphics library.
//
// Coordinates are pixels of the current target (the window's output, or a
// render-target texture), origin top-left, y down. Colours are straight
// (not premultiplied) alpha and blend "over" what is there.
//
// Backends (Window.h picks one): the SDL one where SDL has a hardware
// renderer, our own rasteriser (RasterRenderer.h) for a software window, and
// the null one (NullRenderer.h) for headless runs, which keeps sizes, fonts
// and textures' dimensions but draws nothing.
//
// A frame: Clear, draw calls, ReadPixels if a screenshot is wanted (the back
// buffer is undefined after Present), Present.
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/core/Math.h"
#include "platform/render/Font.h"
#include "platform/render/Image.h"
#include "platform/render/Texture.h"

namespace engine {

struct Vertex {
    Vec2 position;        // target pixels
    Color color;          // multiplies the texture's colour when textured
    Vec2 uv{};            // 0..1 across the texture; ignored without one
};

struct RectI {
    int x = 0, y = 0, w = 0, h = 0;
    constexpr bool operator==(const RectI&) const = default;
};

struct RectF {
    float x = 0, y = 0, w = 0, h = 0;
    constexpr bool operator==(const RectF&) const = default;
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
};

struct SizeI {
    int w = 0, h = 0;
    constexpr bool operator==(const SizeI&) const = default;
};

// Counters of the current frame, reset by Present.
struct RenderStats {
    long drawCalls = 0;
    long triangles = 0;
    long texts = 0;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    virtual std::string BackendName() const = 0;  // "null", or the SDL driver name ("software", "opengl")
    virtual bool IsHeadless() const = 0;          // the null backend: nothing is shown

    // Size of the current target in pixels.
    virtual SizeI OutputSize() const = 0;
    // Size of the screen (the window's output) in pixels, whatever the target.
    virtual SizeI ScreenSize() const { return OutputSize(); }

    // ------------------------------------------------------------ frame
    virtual void Clear(Color color) = 0;
    virtual void Present() = 0;
    // Copies the current target's pixels into `out`. False when the backend
    // cannot (null backend). Call before Present.
    virtual bool ReadPixels(Image& out) = 0;

    // ------------------------------------------------------------ geometry
    // Filled triangles. With `indices`, every three indices make a triangle;
    // without, every three vertices do. With a texture, each vertex's colour
    // multiplies the texel at its uv.
    virtual void DrawTriangles(std::span<const Vertex> vertices, std::span<const int> indices = {},
                               const Texture* texture = nullptr) = 0;

    // A convex polygon (screen pixels, either winding) of one colour. The
    // default draws it as a fan of triangles: the same pixels.
    virtual void FillConvexPolygon(std::span<const Vec2> outline, Color color);
    // Whether FillConvexPolygon and CopyTexture are cheaper than the same
    // pictures as triangles (a rasteriser that fills a polygon row by row in
    // one go and copies upright pictures row by row).
    virtual bool PrefersShapes() const { return false; }

    // Draws `source` (texture pixels; whole texture when empty) into the
    // upright rectangle `dest` as one copy, tinted by `tint`: the picture
    // DrawTexture gives, and on a software rasteriser a row-by-row copy
    // instead of a walk over two triangles. Without `blend` the texels
    // replace what is there (for an opaque picture, where blending would
    // change nothing). The default draws through DrawTexture.
    virtual void CopyTexture(const Texture& texture, RectF dest, Color tint = Color::White(),
                             std::optional<RectF> source = std::nullopt, bool blend = true);

    // Helpers built on DrawTriangles.
    void FillRect(RectF rect, Color color);
    // Draws `source` (texture pixels; whole texture when empty) into `dest`,
    // tinted by `tint`.
    void DrawTexture(const Texture& texture, RectF dest, Color tint = Color::White(),
                     std::optional<RectF> source = std::nullopt);

    // ------------------------------------------------------------ textures
    // Null on failure (a warning is logged).
    virtual TexturePtr CreateTexture(const Image& image) = 0;
    // Loads a BMP file into CreateTexture. Null and a warning when it cannot
    // be read.
    TexturePtr LoadTexture(const std::string& path);
    // A texture that can be drawn into; starts transparent. Blending is
    // straight alpha there too, so half-transparent pixels drawn onto its
    // transparent start come out darker when the texture is drawn again:
    // fine for opaque figures with soft edges (portraits), not for glass.
    virtual TexturePtr CreateRenderTarget(int width, int height) = 0;
    // Later draw calls (and Clear, ReadPixels, OutputSize) go to `target`;
    // null returns to the window. The clip rectangle is reset on every switch.
    virtual void SetRenderTarget(TexturePtr target) = 0;
    virtual TexturePtr RenderTarget() const = 0;

    // ------------------------------------------------------------ text
    // A font from the cache: "default", "latin" or a font file path, at a
    // pixel size (clamped to 1..512).
    FontPtr GetFont(const std::string& nameOrPath, int pixelSize);
    // One or more lines ('\n' breaks lines) with the top-left of the first
    // line at `topLeft`.
    virtual void DrawText(const Font& font, std::string_view utf8, Vec2 topLeft, Color color) = 0;
    // The text as a texture of its own (white glyphs on transparent, drawn
    // with a colour through DrawTexture's tint). Null for empty text.
    virtual TexturePtr MakeTextTexture(const Font& font, std::string_view utf8) = 0;

    // ------------------------------------------------------------ clipping
    // Later draw calls only touch pixels inside `rect`; nullopt clips nothing.
    virtual void SetClipRect(std::optional<RectI> rect) = 0;
    virtual std::optional<RectI> ClipRect() const = 0;

    // Called by code that is about to draw through the graphics library
    // itself (the debug overlay), so what was drawn through this interface
    // is there first. Nothing is drawn through the interface after it until
    // the frame is presented.
    virtual void BeforeNativeDrawing() {}

    const RenderStats& Stats() const { return _stats; }

protected:
    RenderStats _stats;

private:
    std::map<std::tuple<std::string, int>, FontPtr> _fonts;
};

}  // namespace engine
