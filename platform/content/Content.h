#pragma once
// Content: loading of authored documents from the content folder.
//
// Paths are relative to the content folder, with or without ".json":
// "templates/Monsters/Ember", "scenes/Game", "tables/EmberLevels".
//   - templates: one object tree ({"name": ..., "components": [...], "children": [...]})
//   - scenes:    {"objects": [tree, tree, ...]}
//   - assets:    {"type": "RegisteredRecordType", ...fields}; loaded once per path and shared
//   - build list "build.json": {"scenes": ["scenes/Loader", "scenes/Game"]}
// Every load is checked whole; a bad document throws ContentError naming the
// file and the JSON path of the bad field. Successful loads are cached.
#include <cstddef>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/content/ContentError.h"
#include "platform/content/Template.h"

namespace engine {

class Scene;
struct SceneBuildEntry;

class Content {
public:
    // The limits of an authored document, larger than those of the data
    // folder's (the biggest scene is a few hundred kilobytes and 13 levels
    // deep): documents are read recursively, so one nested deeper than this
    // fails to load (naming the file) rather than overflow the stack.
    static constexpr std::size_t MaxDocumentBytes = 8 * 1024 * 1024;
    static constexpr int MaxDocumentDepth = 64;

    // The content folder (Storage::ContentRoot); setting it clears the cache.
    static std::string Root();
    static void SetRoot(std::string root);

    static std::shared_ptr<const Template> LoadTemplate(const std::string& path);
    template <class T>
    static std::shared_ptr<T> LoadAsset(const std::string& path) {
        return std::static_pointer_cast<T>(LoadAssetUntyped(path, typeid(T)));
    }
    static std::shared_ptr<void> LoadAssetUntyped(const std::string& path, std::type_index type);

    // Builds the objects of a scene document into `scene`.
    static void LoadSceneInto(Scene& scene, const std::string& path);
    // The scenes of "build.json" (or another list), for SceneManager::SetBuildList.
    static std::vector<SceneBuildEntry> BuildList(const std::string& path = "build");

    // Parses a document and checks every field without keeping it (tools, tests).
    static void Validate(const std::string& path);
    static void ClearCache();

    static std::string Normalize(const std::string& path);  // "a/b" -> "a/b.json"; rejects ".."
};

}  // namespace engine
