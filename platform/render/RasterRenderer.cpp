/*
 * Draws frames into pixel buffers in memory and passes the finished one to SDL. Each drawing call
 * turns its texture into a picture, takes the current canvas and its clip box, and leaves the
 * pixel work to the raster functions. Present uploads the screen picture, shows it and starts the
 * next frame's counters. `_uploaded` ties this to native SDL drawing: once BeforeNativeDrawing has
 * uploaded the picture, Present does not upload it again, so raster drawing for the screen must be
 * finished before that call. Text passes through a cache of rendered lines, aged by the frame
 * counter.
 */
#include "platform/render/RasterRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace engine {

namespace {

constexpr std::size_t TextCacheLimit = 1024;  // lines kept before unused ones are dropped
constexpr long TextCacheAge = 120;            // frames a line may go unused once the cache is full

class RasterTexture : public Texture {
public:
    // The base class is initialised before the members, so it reads the size before the picture is
    // moved away.
    RasterTexture(PixelBuffer picture, bool target)
        : Texture(picture.width, picture.height, target), _picture(std::move(picture)) {}
    PixelBuffer& Picture() { return _picture; }

private:
    PixelBuffer _picture;
};

// Gives null both for a null texture and for one of another class, and callers use that as their
// test. The const_cast is there because drawing calls pass textures as const while a render
// target's picture must be writable; the objects themselves are created non-const.
PixelBuffer* PictureOf(const Texture* t) {
    auto* r = dynamic_cast<const RasterTexture*>(t);
    return r ? &const_cast<RasterTexture*>(r)->Picture() : nullptr;
}

// Turns RGBA bytes into 0xAARRGGBB words: bytes 10 20 30 FF become 0xFF102030. The image must hold
// four bytes for each of its pixels.
PixelBuffer FromImage(const Image& image) {
    PixelBuffer out(image.width, image.height);
    const std::uint8_t* p = image.rgba.data();
    for (std::uint32_t& px : out.pixels) {
        px = (static_cast<std::uint32_t>(p[3]) << 24) | (static_cast<std::uint32_t>(p[0]) << 16) |
             (static_cast<std::uint32_t>(p[1]) << 8) | p[2];
        p += 4;
    }
    return out;
}

}  // namespace

RasterRenderer::RasterRenderer(SDL_Renderer* presenter) : _presenter(presenter) { FitScreen(); }

RasterRenderer::~RasterRenderer() {
    // The texture belongs to the presenter, so the presenter must outlive this object.
    if (_screenTexture) SDL_DestroyTexture(_screenTexture);
}

void RasterRenderer::FitScreen() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_presenter, &w, &h);
    // A change of size discards what was drawn and starts again from opaque black; at an unchanged
    // size the picture is kept from frame to frame.
    if (w != _screen.width || h != _screen.height) _screen = PixelBuffer(w, h, 0xFF000000u);
}

SizeI RasterRenderer::ScreenSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_presenter, &w, &h);
    return {w, h};
}

SizeI RasterRenderer::OutputSize() const {
    if (_target) return {_target->Width(), _target->Height()};
    return ScreenSize();
}

PixelBuffer& RasterRenderer::Canvas() {
    // With no target set, PictureOf gives null and the screen picture is used. It is fitted on
    // this path, so a resized window is noticed at the next drawing call.
    if (PixelBuffer* p = PictureOf(_target.get())) return *p;
    FitScreen();
    return _screen;
}

// Cuts the clip to the canvas, which the raster functions need because they index rows without
// checking. A clip wholly outside leaves an end at or before its start, which they treat as empty.
ClipBox RasterRenderer::Box() {
    const PixelBuffer& c = Canvas();
    ClipBox box{0, 0, c.width, c.height};
    if (_clip) {
        box.x0 = std::max(box.x0, _clip->x);
        box.y0 = std::max(box.y0, _clip->y);
        box.x1 = std::min(box.x1, _clip->x + std::max(0, _clip->w));
        box.y1 = std::min(box.y1, _clip->y + std::max(0, _clip->h));
    }
    return box;
}

void RasterRenderer::Clear(Color c) {
    PixelBuffer& canvas = Canvas();
    // The whole target, whatever the clip.
    raster::Fill(canvas, {0, 0, canvas.width, canvas.height}, raster::Pack(c));
}

void RasterRenderer::Upload() {
    FitScreen();
    // The streaming texture is remade only when the screen's size changes or when an earlier
    // attempt failed and left it null.
    if (!_screenTexture || _screenTextureSize != SizeI{_screen.width, _screen.height}) {
        if (_screenTexture) SDL_DestroyTexture(_screenTexture);
        _screenTexture = SDL_CreateTexture(_presenter, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                           std::max(1, _screen.width), std::max(1, _screen.height));
        _screenTextureSize = {_screen.width, _screen.height};
        if (!_screenTexture) {
            Log::Warning(std::string("Cannot make the screen texture: ") + SDL_GetError());
            return;
        }
        // The picture replaces what the window holds, so alpha below 255 in it must not mix with
        // older contents.
        SDL_SetTextureBlendMode(_screenTexture, SDL_BLENDMODE_NONE);
    }
    SDL_UpdateTexture(_screenTexture, nullptr, _screen.pixels.data(), _screen.width * 4);
    // Native drawing may have left a target or a clip on the presenter; either would keep the
    // frame from covering the window.
    SDL_SetRenderTarget(_presenter, nullptr);
    SDL_RenderSetClipRect(_presenter, nullptr);
    SDL_RenderCopy(_presenter, _screenTexture, nullptr, nullptr);
    _uploaded = true;
}

void RasterRenderer::BeforeNativeDrawing() {
    // A second upload in the same frame would cover what native drawing has already put on top, so
    // repeated calls do nothing.
    if (!_uploaded) Upload();
}

void RasterRenderer::Present() {
    if (!_uploaded) Upload();
    SDL_RenderPresent(_presenter);
    _uploaded = false;
    _stats = {};
    // The counter moves on before the sweep, so ages are measured against the frame about to
    // start.
    ++_frame;
    SweepTextCache();
}

bool RasterRenderer::ReadPixels(Image& out) {
    // The SDL copy matters only for the screen; with a render target set, its own picture is read
    // below.
    if (_uploaded && !_target) {
        // Something drew through SDL on top: read what SDL holds.
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(_presenter, &w, &h);
        out = Image(w, h);
        if (w <= 0 || h <= 0 || SDL_RenderReadPixels(_presenter, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), w * 4) != 0) {
            // A failed SDL read leaves `out` empty, whereas an empty canvas below returns false
            // with `out` untouched.
            out = Image();
            return false;
        }
        return true;
    }
    const PixelBuffer& c = Canvas();
    if (c.width <= 0 || c.height <= 0) return false;
    out = Image(c.width, c.height);
    std::uint8_t* p = out.rgba.data();
    // The reverse of FromImage: 0xFF102030 is written as bytes 10 20 30 FF.
    for (std::uint32_t px : c.pixels) {
        p[0] = static_cast<std::uint8_t>(px >> 16);
        p[1] = static_cast<std::uint8_t>(px >> 8);
        p[2] = static_cast<std::uint8_t>(px);
        p[3] = static_cast<std::uint8_t>(px >> 24);
        p += 4;
    }
    return true;
}

void RasterRenderer::DrawTriangles(std::span<const Vertex> vertices, std::span<const int> indices,
                                   const Texture* texture) {
    if (vertices.empty()) return;
    const PixelBuffer* picture = texture ? PictureOf(texture) : nullptr;
    if (texture && !picture) return;  // a texture of another renderer draws nothing
    raster::Triangles(Canvas(), Box(), vertices, indices, picture);
    ++_stats.drawCalls;
    // Counts triangles as submitted, including those the rasteriser then clips away or skips.
    _stats.triangles += static_cast<long>((indices.empty() ? vertices.size() : indices.size()) / 3);
}

void RasterRenderer::FillConvexPolygon(std::span<const Vec2> outline, Color color) {
    if (outline.size() < 3) return;
    raster::FillConvex(Canvas(), Box(), outline, raster::Pack(color));
    ++_stats.drawCalls;
    // A convex outline of n corners counts as the n - 2 triangles it could be split into, so a
    // hexagon adds 4.
    _stats.triangles += static_cast<long>(outline.size()) - 2;
}

void RasterRenderer::CopyTexture(const Texture& texture, RectF dest, Color tint, std::optional<RectF> source,
                                 bool blend) {
    const PixelBuffer* picture = PictureOf(&texture);
    if (!picture) return;
    const RectF s = source.value_or(RectF{0, 0, static_cast<float>(picture->width), static_cast<float>(picture->height)});
    raster::Copy(Canvas(), Box(), *picture, s, dest, tint, blend);
    ++_stats.drawCalls;
    _stats.triangles += 2;
}

TexturePtr RasterRenderer::CreateTexture(const Image& image) {
    if (image.Empty()) {
        Log::Warning("Cannot make a texture from an empty image");
        return nullptr;
    }
    return std::make_shared<RasterTexture>(FromImage(image), false);
}

TexturePtr RasterRenderer::CreateRenderTarget(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Warning("Cannot make a render target of size " + std::to_string(width) + "x" + std::to_string(height));
        return nullptr;
    }
    // Starts transparent.
    return std::make_shared<RasterTexture>(PixelBuffer(width, height, 0), true);
}

// Null goes back to drawing on the screen. A rejected target leaves both the current target and
// the clip as they were.
void RasterRenderer::SetRenderTarget(TexturePtr target) {
    if (target && !target->IsRenderTarget()) {
        Log::Warning("A texture that is not a render target cannot be drawn into");
        return;
    }
    if (target && !PictureOf(target.get())) {
        Log::Warning("The render target belongs to no living renderer");
        return;
    }
    _target = std::move(target);
    // The clip was given in the old target's pixels, so it is dropped; callers must set a clip
    // after choosing the target.
    _clip.reset();
}

void RasterRenderer::SetClipRect(std::optional<RectI> rect) { _clip = rect; }

const RasterRenderer::CachedLine* RasterRenderer::Line(const Font& font, std::string_view line) {
    if (line.empty() || !font.Valid()) return nullptr;
    std::string key = font.Path();
    // The separators keep different keys apart: without them, path "a1" at size 2 and path "a" at
    // size 12 would both begin "a12". Colour is not part of the key because lines are rendered
    // white and tinted when copied.
    key += '\x1f';
    key += std::to_string(font.PixelSize());
    key += '\x1f';
    key += line;
    auto it = _lines.find(key);
    if (it == _lines.end()) {
        // SDL_ttf needs a terminated string, which a string_view does not promise.
        const std::string text(line);
        SDL_Surface* s = TTF_RenderUTF8_Blended(static_cast<TTF_Font*>(font.NativeHandle()), text.c_str(),
                                                SDL_Color{255, 255, 255, 255});
        if (!s) {
            Log::Warning(std::string("Cannot draw the text \"") + text + "\": " + TTF_GetError());
            return nullptr;
        }
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
        if (!argb) return nullptr;
        auto picture = std::make_shared<PixelBuffer>(argb->w, argb->h);
        SDL_LockSurface(argb);
        // Copied row by row because SDL may pad its rows, making `pitch` larger than four bytes
        // per pixel.
        for (int y = 0; y < argb->h; ++y)
            std::copy_n(reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch),
                        argb->w, picture->Row(y));
        SDL_UnlockSurface(argb);
        SDL_FreeSurface(argb);
        it = _lines.emplace(std::move(key), CachedLine{std::move(picture), _frame}).first;
    }
    it->second.lastUsed = _frame;
    // The pointer stays valid while other lines are added, since unordered_map does not move its
    // elements; it ends when the sweep erases the entry, so it must not be kept across Present.
    return &it->second;
}

void RasterRenderer::SweepTextCache() {
    // The limit only starts the sweep and is not a hard cap: lines used recently stay even above
    // it. A line last used in frame 100 can go from frame 221, when its age is 121.
    if (_lines.size() <= TextCacheLimit) return;
    std::erase_if(_lines, [this](const auto& entry) { return _frame - entry.second.lastUsed > TextCacheAge; });
}

void RasterRenderer::DrawText(const Font& font, std::string_view utf8, Vec2 topLeft, Color color) {
    if (utf8.empty()) return;
    ++_stats.texts;
    const float lineHeight = static_cast<float>(font.LineHeight());
    PixelBuffer& canvas = Canvas();
    const ClipBox box = Box();
    ForEachTextLine(utf8, [&](std::string_view line, int index) {
        const CachedLine* c = Line(font, line);
        // An empty or failed line is skipped, but its index still counts, so the lines after it
        // keep their height.
        if (!c) return;
        const PixelBuffer& p = *c->picture;
        const RectF whole{0, 0, static_cast<float>(p.width), static_cast<float>(p.height)};
        const float y = topLeft.y + lineHeight * static_cast<float>(index);
        // The destination has the picture's own size, so glyphs are not scaled; a fractional
        // position only changes which pixels are covered.
        raster::Copy(canvas, box, p, whole, {topLeft.x, y, whole.w, whole.h}, color, true);
        ++_stats.drawCalls;
    });
}

TexturePtr RasterRenderer::MakeTextTexture(const Font& font, std::string_view utf8) {
    if (utf8.empty()) return nullptr;
    const Vec2 size = font.Measure(utf8);
    // At least one pixel each way, because CreateRenderTarget refuses a zero size.
    TexturePtr target =
        CreateRenderTarget(std::max(1, static_cast<int>(size.x)), std::max(1, static_cast<int>(size.y)));
    if (!target) return nullptr;
    PixelBuffer& picture = *PictureOf(target.get());
    const ClipBox box{0, 0, picture.width, picture.height};
    // Glyph edges keep their coverage as alpha: copied, not blended, into the empty picture.
    const float lineHeight = static_cast<float>(font.LineHeight());
    ForEachTextLine(utf8, [&](std::string_view line, int index) {
        const CachedLine* c = Line(font, line);
        if (!c) return;
        const PixelBuffer& p = *c->picture;
        const RectF whole{0, 0, static_cast<float>(p.width), static_cast<float>(p.height)};
        const float y = lineHeight * static_cast<float>(index);
        // The box is the new picture itself, so the renderer's current target and clip play no
        // part, and a line larger than the measured size is cut off.
        raster::Copy(picture, box, p, whole, {0, y, whole.w, whole.h}, Color::White(), false);
    });
    return target;
}

}  // namespace engine
