/*
 * Sizes a card from the measured glyphs and caches the texture drawn on it. The setters mark the
 * shape dirty because BuildMesh depends on both text and line height through Size. GetTexture
 * notices changed text by itself, comparing it with the text last rendered.
 */
#include "game/combat/presentation/WorldText.h"

#include "platform/locale/Localization.h"
#include "platform/render/RenderContext.h"

void WorldText::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    MarkDirty();
}

void WorldText::SetLineHeight(float height) {
    _lineHeight = height;
    MarkDirty();
}

engine::Vec2 WorldText::Size() const {
    if (_text.empty()) return {};
    engine::Renderer& renderer = engine::RenderContext::CurrentRenderer();
    engine::FontPtr font = renderer.GetFont(engine::Localization::FontFor(_font), _fontSize);
    engine::Vec2 px = font->Measure(_text);
    int lines = 1;
    for (char c : _text) lines += c == '\n' ? 1 : 0;
    // A trailing newline counts as one more line. Two lines measuring 200 x 128 px give 64 px
    // each, so a line height of 1 makes the card 3.125 x 2 units.
    float lineHeightPx = px.y / static_cast<float>(lines);
    if (lineHeightPx <= 0) return {};
    float unitsPerPixel = _lineHeight / lineHeightPx;
    return {px.x * unitsPerPixel, px.y * unitsPerPixel};
}

engine::Mesh2D WorldText::BuildMesh(int) const { return engine::Mesh2D::Rect(Size()); }

const engine::Texture* WorldText::GetTexture() const {
    engine::Renderer& renderer = engine::RenderContext::CurrentRenderer();
    // A texture belongs to the renderer that made it; a new one (a window
    // opened after a headless start) makes its own.
    if (_texture && (_textureOwner != &renderer || _textureText != _text)) _texture.reset();
    // Empty text leaves the cache empty, so the caller gets null.
    if (!_texture && !_text.empty()) {
        _texture = renderer.MakeTextTexture(*renderer.GetFont(engine::Localization::FontFor(_font), _fontSize), _text);
        _textureOwner = &renderer;
        _textureText = _text;
    }
    return _texture.get();
}
