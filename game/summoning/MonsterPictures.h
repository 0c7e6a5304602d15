#pragma once
// MonsterPictures: the pictures of monster kinds (summon previews, roster
// cards). A picture names either an image file under the content folder
// ("art/x.bmp") or a monster template ("templates/monsters/Emberwing"): a
// template is drawn from its own shapes, at rest and without its upgrade
// parts, once into a texture, so a kind needs no painted picture. Textures
// are kept per path for the process (per renderer).
#include <string>

#include "platform/render/Texture.h"

namespace engine {
class Renderer;
}

class MonsterPictures {
public:
    static constexpr int Size = 256;  // pixels, square

    // Null (with a logged error) when the path names neither a loadable
    // image nor a template with shapes; null for an empty path.
    static engine::TexturePtr Load(const std::string& path);
    static engine::TexturePtr Load(engine::Renderer& renderer, const std::string& path);
    static bool IsTemplatePath(const std::string& path);
    static void Clear();
};
