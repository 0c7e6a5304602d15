/*
 * Carries out the Renderer interface with SDL's 2D renderer and SDL_ttf. Shapes go out as
 * geometry, pictures and text as texture copies, while _target and _clip record the state given to
 * SDL so that it can be put back after a detour. Text passes through a cache of white line
 * textures, filled while drawing and thinned in Present. Textures given to callers watch _alive to
 * learn that the renderer has gone.
 */
#include "platform/render/SdlRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Log.h"

namespace engine {

namespace {

constexpr std::size_t TextCacheLimit = 1024;  // lines kept before unused ones are dropped
constexpr long TextCacheAge = 120;            // frames a line may go unused once the cache is full

Uint8 ToByte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

class SdlTexture : public Texture {
public:
    SdlTexture(SDL_Texture* t, int w, int h, bool target, std::weak_ptr<bool> alive)
        : Texture(w, h, target), _texture(t), _alive(std::move(alive)) {}
    ~SdlTexture() override {
        // Destroying the SDL renderer frees its textures; only free ours while it lives.
        if (_alive.lock()) SDL_DestroyTexture(_texture);
    }
    // Null once the renderer has gone. The raw pointer may dangle by then, so callers go through
    // here.
    SDL_Texture* Native() const { return _alive.lock() ? _texture : nullptr; }

private:
    SDL_Texture* _texture;
    std::weak_ptr<bool> _alive;
};

SDL_Texture* NativeOf(const Texture* t) {
    auto* s = dynamic_cast<const SdlTexture*>(t);
    return s ? s->Native() : nullptr;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : _renderer(renderer), _alive(std::make_shared<bool>(true)) {
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

// The order matters: _target is dropped while _alive still holds, so if it was the last handle its
// SDL texture is destroyed here. Resetting _alive last turns the remaining handles into ones whose
// Native() is null. Cached lines are raw SDL textures without that check and are destroyed by
// hand.
SdlRenderer::~SdlRenderer() {
    for (auto& [key, line] : _lines) SDL_DestroyTexture(line.texture);
    _target.reset();
    SDL_SetRenderTarget(_renderer, nullptr);
    _alive.reset();
}

std::string SdlRenderer::BackendName() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(_renderer, &info) == 0 && info.name) return info.name;
    return "sdl";
}

SizeI SdlRenderer::OutputSize() const {
    if (_target) return {_target->Width(), _target->Height()};
    return ScreenSize();
}

SizeI SdlRenderer::ScreenSize() const {
    // Some drivers answer with the target's size while one is set: ask only
    // while drawing to the window, and remember the answer.
    if (!_target) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(_renderer, &w, &h);
        _screenSize = {w, h};
    }
    return _screenSize;
}

void SdlRenderer::Clear(Color c) {
    SDL_SetRenderDrawColor(_renderer, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
    // Clear ignores the clip rectangle in some drivers and honours it in
    // others; clearing the whole target is the contract.
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_RenderClear(_renderer);
    SetClipRect(_clip);
}

void SdlRenderer::Present() {
    SDL_RenderPresent(_renderer);
    // The counters restart here, so Stats must be read before Present. _frame advances before the
    // sweep, so a line drawn in the frame just shown has age 1.
    _stats = {};
    ++_frame;
    SweepTextCache();
}

// A target with no area returns early and leaves `out` as it was; a failed read empties it. Rows
// are packed at four bytes a pixel: 100 pixels wide means a pitch of 400.
bool SdlRenderer::ReadPixels(Image& out) {
    SizeI size = OutputSize();
    if (size.w <= 0 || size.h <= 0) return false;
    out = Image(size.w, size.h);
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), size.w * 4) != 0) {
        Log::Warning(std::string("Cannot read the frame's pixels: ") + SDL_GetError());
        out = Image();
        return false;
    }
    return true;
}

void SdlRenderer::DrawTriangles(std::span<const Vertex> vertices, std::span<const int> indices,
                                const Texture* texture) {
    if (vertices.empty()) return;
    // Reused between calls: most frames draw many small shapes.
    thread_local std::vector<SDL_Vertex> sdl;
    sdl.resize(vertices.size());
    bool opaque = true;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        sdl[i].position = {v.position.x, v.position.y};
        sdl[i].color = {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)};
        sdl[i].tex_coord = {v.uv.x, v.uv.y};
        // Judged on the rounded byte, not the float: alpha 0.999 becomes 255 and counts as opaque.
        // One translucent vertex makes the entire call blend.
        opaque = opaque && sdl[i].color.a == 255;
    }
    SDL_Texture* native = texture ? NativeOf(texture) : nullptr;
    if (texture && !native) return;  // a texture of another (or a gone) renderer draws nothing
    // Opaque untextured triangles need no blending, and the software
    // renderer fills them several times faster without it.
    if (!texture) SDL_SetRenderDrawBlendMode(_renderer, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // Without indices SDL takes the vertices three by three. A textured call uses the texture's
    // own blend mode, which is why only the untextured case sets the draw mode above.
    SDL_RenderGeometry(_renderer, native, sdl.data(), static_cast<int>(sdl.size()),
                       indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
    ++_stats.drawCalls;
    _stats.triangles += static_cast<long>((indices.empty() ? vertices.size() : indices.size()) / 3);
}

void SdlRenderer::CopyTexture(const Texture& texture, RectF dest, Color tint, std::optional<RectF> source,
                              bool blend) {
    SDL_Texture* native = NativeOf(&texture);
    if (!native || dest.w <= 0 || dest.h <= 0) return;
    SDL_SetTextureColorMod(native, ToByte(tint.r), ToByte(tint.g), ToByte(tint.b));
    SDL_SetTextureAlphaMod(native, ToByte(tint.a));
    if (!blend) SDL_SetTextureBlendMode(native, SDL_BLENDMODE_NONE);
    const SDL_FRect d{dest.x, dest.y, dest.w, dest.h};
    if (source) {
        // SDL takes the source in whole pixels, so fractions are rounded: x 10.6 reads from column
        // 11. `dest` keeps its fractions.
        const SDL_Rect s{static_cast<int>(std::lround(source->x)), static_cast<int>(std::lround(source->y)),
                         static_cast<int>(std::lround(source->w)), static_cast<int>(std::lround(source->h))};
        SDL_RenderCopyF(_renderer, native, &s, &d);
    } else {
        SDL_RenderCopyF(_renderer, native, nullptr, &d);
    }
    // Textures keep blending and no tint between copies, as everything else draws them.
    if (!blend) SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(native, 255, 255, 255);
    SDL_SetTextureAlphaMod(native, 255);
    ++_stats.drawCalls;
    _stats.triangles += 2;
}

TexturePtr SdlRenderer::CreateTexture(const Image& image) {
    if (image.Empty()) {
        Log::Warning("Cannot make a texture from an empty image");
        return nullptr;
    }
    SDL_Texture* t =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!t) {
        Log::Warning(std::string("Cannot make a texture: ") + SDL_GetError());
        return nullptr;
    }
    // Copies the pixels, so `image` may go afterwards. Its rows must be packed without padding.
    SDL_UpdateTexture(t, nullptr, image.rgba.data(), image.width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return std::make_shared<SdlTexture>(t, image.width, image.height, false, _alive);
}

TexturePtr SdlRenderer::CreateRenderTarget(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Warning("Cannot make a render target of size " + std::to_string(width) + "x" + std::to_string(height));
        return nullptr;
    }
    SDL_Texture* t = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!t) {
        Log::Warning(std::string("Cannot make a render target: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // Start transparent: new target textures hold whatever memory had.
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    SDL_SetRenderTarget(_renderer, t);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
    SDL_RenderClear(_renderer);
    SDL_SetRenderTarget(_renderer, previous);
    SetClipRect(_clip);
    return std::make_shared<SdlTexture>(t, width, height, true, _alive);
}

// The checks and the SDL switch come before _target changes, so a refused call leaves the old
// target and clip in force. The handle kept in _target holds the texture alive while it is drawn
// into.
void SdlRenderer::SetRenderTarget(TexturePtr target) {
    if (target && !target->IsRenderTarget()) {
        Log::Warning("A texture that is not a render target cannot be drawn into");
        return;
    }
    SDL_Texture* native = target ? NativeOf(target.get()) : nullptr;
    if (target && !native) {
        Log::Warning("The render target belongs to no living renderer");
        return;
    }
    if (!_target) ScreenSize();  // remember the window's size before leaving it
    if (SDL_SetRenderTarget(_renderer, native) != 0) {
        Log::Warning(std::string("Cannot switch the render target: ") + SDL_GetError());
        return;
    }
    _target = std::move(target);
    SetClipRect(std::nullopt);
}

// Records the request and applies it. Clear and CreateRenderTarget disturb SDL's clip and then
// call this with _clip to restore it. A negative size is held to 0 for SDL only; ClipRect still
// returns what was passed.
void SdlRenderer::SetClipRect(std::optional<RectI> rect) {
    _clip = rect;
    if (rect) {
        SDL_Rect r{rect->x, rect->y, std::max(0, rect->w), std::max(0, rect->h)};
        SDL_RenderSetClipRect(_renderer, &r);
    } else {
        SDL_RenderSetClipRect(_renderer, nullptr);
    }
}

// Returns the white texture of one line, rendering it on first use, or null when there is nothing
// to draw or rendering fails. The pointer stays good while other lines are added, since
// unordered_map does not move its elements, until the sweep or the destructor drops the entry.
const SdlRenderer::CachedLine* SdlRenderer::Line(const Font& font, std::string_view line) {
    if (line.empty() || !font.Valid()) return nullptr;
    // The separators keep the fields apart: size 1 with text "2a" and size 12 with text "a" would
    // otherwise both end in "12a". Colour is absent because the tint is applied at draw time.
    std::string key = font.Path();
    key += '\x1f';
    key += std::to_string(font.PixelSize());
    key += '\x1f';
    key += line;
    auto it = _lines.find(key);
    if (it == _lines.end()) {
        // SDL_ttf needs a terminated string, which a string_view does not promise.
        std::string text(line);
        SDL_Surface* s = TTF_RenderUTF8_Blended(static_cast<TTF_Font*>(font.NativeHandle()), text.c_str(),
                                                SDL_Color{255, 255, 255, 255});
        if (!s) {
            Log::Warning(std::string("Cannot draw the text \"") + text + "\": " + TTF_GetError());
            return nullptr;
        }
        SDL_Texture* t = SDL_CreateTextureFromSurface(_renderer, s);
        CachedLine entry{t, s->w, s->h, _frame};
        SDL_FreeSurface(s);
        if (!t) return nullptr;
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        it = _lines.emplace(std::move(key), entry).first;
    }
    it->second.lastUsed = _frame;
    return &it->second;
}

// Does nothing up to 1024 lines. Above that it drops lines unused for more than 120 frames: at
// frame 500 one last used in 379 goes, one from 380 stays. Recently used lines stay even if the
// cache remains over the limit.
void SdlRenderer::SweepTextCache() {
    if (_lines.size() <= TextCacheLimit) return;
    for (auto it = _lines.begin(); it != _lines.end();) {
        if (_frame - it->second.lastUsed > TextCacheAge) {
            SDL_DestroyTexture(it->second.texture);
            it = _lines.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlRenderer::DrawText(const Font& font, std::string_view utf8, Vec2 topLeft, Color color) {
    if (utf8.empty()) return;
    ++_stats.texts;
    const float lineHeight = static_cast<float>(font.LineHeight());
    ForEachTextLine(utf8, [&](std::string_view line, int index) {
        const CachedLine* c = Line(font, line);
        if (!c) return;
        // The tint is left on the cached texture after the draw, so each user of Line must set its
        // own first.
        SDL_SetTextureColorMod(c->texture, ToByte(color.r), ToByte(color.g), ToByte(color.b));
        SDL_SetTextureAlphaMod(c->texture, ToByte(color.a));
        // On whole pixels: a line's texture placed at a fraction of a
        // pixel is sampled a texel off in some columns (the OpenGL
        // renderer), which drops or doubles a column of a glyph.
        const float y = topLeft.y + lineHeight * static_cast<float>(index);
        SDL_FRect dst{std::round(topLeft.x), std::round(y), static_cast<float>(c->w), static_cast<float>(c->h)};
        SDL_RenderCopyF(_renderer, c->texture, nullptr, &dst);
        ++_stats.drawCalls;
    });
}

TexturePtr SdlRenderer::MakeTextTexture(const Font& font, std::string_view utf8) {
    if (utf8.empty()) return nullptr;
    Vec2 size = font.Measure(utf8);
    TexturePtr target = CreateRenderTarget(std::max(1, static_cast<int>(size.x)), std::max(1, static_cast<int>(size.y)));
    if (!target) return nullptr;
    // Saved because SetRenderTarget clears the clip. At the end the target goes back first and the
    // clip second; the other way round the clip would be lost.
    TexturePtr previous = _target;
    std::optional<RectI> clip = _clip;
    SetRenderTarget(target);
    // Glyph edges keep their coverage as alpha: copy, do not blend, into the
    // empty target.
    const float lineHeight = static_cast<float>(font.LineHeight());
    ForEachTextLine(utf8, [&](std::string_view line, int index) {
        const CachedLine* c = Line(font, line);
        if (!c) return;
        SDL_SetTextureColorMod(c->texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(c->texture, 255);
        SDL_SetTextureBlendMode(c->texture, SDL_BLENDMODE_NONE);
        SDL_FRect dst{0, lineHeight * static_cast<float>(index), static_cast<float>(c->w), static_cast<float>(c->h)};
        SDL_RenderCopyF(_renderer, c->texture, nullptr, &dst);
        // DrawText does not set a blend mode, so the shared texture has to go back to blending
        // here.
        SDL_SetTextureBlendMode(c->texture, SDL_BLENDMODE_BLEND);
    });
    SetRenderTarget(previous);
    SetClipRect(clip);
    return target;
}

}  // namespace engine
