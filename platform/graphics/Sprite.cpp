/*
 * Loads a sprite's texture on first request and derives the sprite's width from it.
 */
#include "platform/graphics/Sprite.h"

#include "platform/content/Content.h"
#include "platform/render/RenderContext.h"

namespace engine {

const Texture* Sprite::GetTexture() const {
    if (!_texture && !_texturePath.empty() && !_loadTried) {
        _loadTried = true;  // a missing file is reported once, not every frame
        _texture = RenderContext::CurrentRenderer().LoadTexture(Content::Root() + "/" + _texturePath);
    }
    return _texture.get();
}

void Sprite::FitHeight(float height) {
    // This may trigger the load, which uses the current renderer.
    const Texture* t = GetTexture();
    // A 200x100 texture at height 3 gives width 6; without a texture, a square.
    float aspect = t && t->Height() > 0 ? static_cast<float>(t->Width()) / static_cast<float>(t->Height()) : 1.0f;
    SetSize({height * aspect, height});
}

}  // namespace engine
