#pragma once
// WorldText: one or more lines of text on a card in the scene, drawn like
// any other shape (in its object's XY plane, tinted and faded by the shape
// colour). The glyphs are made into a texture by the renderer that draws
// them, on first use after the text changed, so headless runs never touch a
// window.
#include <string>

#include "platform/graphics/Shape.h"
#include "platform/render/Texture.h"

namespace engine {
class Renderer;
}

class WorldText : public engine::Shape {
public:
    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    // World units of one line's height; the width follows the glyphs.
    float LineHeight() const { return _lineHeight; }
    void SetLineHeight(float height);
    // Pixel size the glyphs are drawn at (their sharpness, not their size).
    int FontSize() const { return _fontSize; }

    // Width and height of the card in local units.
    engine::Vec2 Size() const;
    const engine::Texture* GetTexture() const override;

    friend struct PresentationContent;

protected:
    engine::Mesh2D BuildMesh(int detail) const override;

private:
    std::string _text;
    std::string _font = "default";
    int _fontSize = 64;
    float _lineHeight = 1;

    mutable engine::TexturePtr _texture;
    mutable const engine::Renderer* _textureOwner = nullptr;  // the renderer that made _texture
    mutable std::string _textureText;
};
