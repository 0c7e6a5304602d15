#pragma once
// A picture on a rectangle centred on its object's origin, `Size` local units
// wide and high, tinted by the shape colour (white: as is). Without a
// texture it draws as a plain rectangle of its colour.
#include <string>

#include "platform/graphics/Shape.h"
#include "platform/render/Texture.h"

namespace engine {

class Sprite : public Shape {
public:
    const TexturePtr& GetTexturePtr() const { return _texture; }
    void SetTexture(TexturePtr texture) { _texture = std::move(texture); }
    // The texture; one named by `_texturePath` (a BMP under the content
    // folder) is loaded from the current renderer on first use.
    const Texture* GetTexture() const override;
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 s) { _size = s; MarkDirty(); }
    // Sets the height and keeps the texture's aspect ratio.
    void FitHeight(float height);
    friend struct GraphicsContent;

protected:
    Mesh2D BuildMesh(int) const override { return Mesh2D::Rect(_size); }

private:
    mutable TexturePtr _texture;
    std::string _texturePath;
    mutable bool _loadTried = false;
    Vec2 _size{1, 1};
};

}  // namespace engine
