/*
 * Turns a picture path into a texture and keeps the result. Load looks in a static map first; on a
 * miss it either loads an image file or builds a throwaway copy of the template, frames it with a
 * camera and renders it to a square texture. Exceptions end in a logged error and a null result,
 * which is kept too.
 */
#include "game/summoning/MonsterPictures.h"

#include <exception>
#include <map>
#include <utility>

#include "game/combat/ZanMonster.h"
#include "platform/content/Content.h"
#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/graphics/WorldRenderer.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Renderer.h"

namespace {

// The renderer's address is part of the key, so a texture made by one renderer is not looked up
// for another. Entries stay until Clear().
std::map<std::pair<const engine::Renderer*, std::string>, engine::TexturePtr>& Cache() {
    static std::map<std::pair<const engine::Renderer*, std::string>, engine::TexturePtr> cache;
    return cache;
}

bool EndsWith(const std::string& s, const std::string& suffix) {
    // The size test comes first because the subtraction is unsigned and would wrap for a string
    // shorter than the suffix. For "a.png" the last 4 characters are compared, from position 1.
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

engine::TexturePtr DrawTemplate(engine::Renderer& renderer, const std::string& path) {
    std::unique_ptr<engine::SceneObject> copy = engine::Content::LoadTemplate(path)->Build();
    if (!copy) return nullptr;
    // The kind as the player first meets it: level 0, without upgrade parts.
    if (auto* monster = copy->GetComponent<ZanMonster>()) monster->EnableUpgradedVisuals(false);
    if (engine::WorldRenderer::ShapesOf(*copy).empty()) {
        engine::Log::Error("Monster picture " + path + " has no shapes to draw");
        return nullptr;
    }
    const engine::CameraPose pose = engine::WorldRenderer::FramingPose(*copy, 1.0f, 30, 1.12f);
    return engine::WorldRenderer::RenderToTexture(renderer, *copy, pose, {MonsterPictures::Size, MonsterPictures::Size});
}

}  // namespace

bool MonsterPictures::IsTemplatePath(const std::string& path) {
    // Whatever lacks these three lower-case endings counts as a template: "art/x.bmp" is an image,
    // "templates/monsters/Emberwing" a template.
    return !(EndsWith(path, ".bmp") || EndsWith(path, ".png") || EndsWith(path, ".jpg"));
}

engine::TexturePtr MonsterPictures::Load(const std::string& path) {
    return Load(engine::RenderContext::CurrentRenderer(), path);
}

engine::TexturePtr MonsterPictures::Load(engine::Renderer& renderer, const std::string& path) {
    if (path.empty()) return nullptr;
    auto key = std::make_pair(&renderer, path);
    auto it = Cache().find(key);
    if (it != Cache().end()) return it->second;
    engine::TexturePtr texture;
    try {
        texture = IsTemplatePath(path) ? DrawTemplate(renderer, path)
                                       : renderer.LoadTexture(engine::Content::Root() + "/" + path);
    } catch (const std::exception& e) {
        engine::Log::Error("Monster picture " + path + " cannot be made: " + e.what());
    }
    // Kept also when null: a broken path is reported once, not every frame.
    Cache()[key] = texture;
    return texture;
}

void MonsterPictures::Clear() { Cache().clear(); }
