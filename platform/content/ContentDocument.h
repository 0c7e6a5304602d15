#pragma once
// Internal to content loading: a parsed document and the tree builder.
#include <memory>
#include <string>

#include "platform/content/Template.h"
#include "platform/content/TypeRegistry.h"

namespace engine {

struct Template::Document {
    std::string file;  // relative to the content folder, with ".json"
    ContentJson json;
};

// Builds one object tree of a document (detached: outside any scene).
std::unique_ptr<SceneObject> BuildObjectTree(const ContentJson& node, ReadContext& ctx);

}  // namespace engine
