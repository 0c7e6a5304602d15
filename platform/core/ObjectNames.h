#pragma once
// The index of scene objects by name: every live SceneObject is in it under
// its current name from construction to destruction, renames included, so
// finding the objects called "PlayButton" is one hash look-up rather than a
// walk of every scene. Objects of every scene (and detached trees) are in
// it; callers filter by what they need (shown, active, in which scene).
// Objects are made, renamed and destroyed on the game's thread.
#include <string>
#include <vector>

namespace engine {

class SceneObject;

class ObjectNames {
public:
    // The live objects with this name, in no particular order (empty for none).
    static const std::vector<SceneObject*>& Named(const std::string& name);

private:
    friend class SceneObject;
    static void Add(const std::string& name, SceneObject* object);
    static void Remove(const std::string& name, SceneObject* object);
};

}  // namespace engine
