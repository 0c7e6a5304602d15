#pragma once
// Template: an authored object tree (a JSON document in content/) that the
// game copies into the scene as often as it likes. Each copy is built fresh
// from the checked document: it holds its own state, while assets the
// document names by path are shared by every copy.
#include <memory>
#include <string>

#include "platform/core/Math.h"

namespace engine {

class SceneObject;
class ReadContext;

class Template {
public:
    struct Document;  // the parsed JSON, kept out of this header
    Template(std::string path, std::shared_ptr<const Document> doc);
    ~Template();

    const std::string& Path() const { return _path; }  // "templates/Monsters/Ember"
    const std::string& Name() const { return _name; }  // name of the root object

    // Copies the tree under `parent` (or as a root of the active scene) with
    // its authored local transform. Components' OnCreate runs once the whole
    // copy is attached.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;
    // The same, placed at a world position and rotation.
    SceneObject& Instantiate(Vec3 position, Quat rotation, SceneObject* parent = nullptr) const;
    // A detached copy outside any scene: no lifecycle runs until it is
    // attached (SceneObject::AddChild, Scene::AddRoot).
    std::unique_ptr<SceneObject> Build() const;

private:
    friend class Content;
    std::string _path;
    std::string _name;
    std::shared_ptr<const Document> _doc;
};

}  // namespace engine
