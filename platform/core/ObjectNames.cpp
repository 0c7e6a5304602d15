/*
 * Keeps a hash map from name to the objects bearing it, with an entry only while at least one
 * object has that name.
 */
#include "platform/core/ObjectNames.h"

#include <algorithm>
#include <unordered_map>

namespace engine {

namespace {
std::unordered_map<std::string, std::vector<SceneObject*>>& Index() {
    static std::unordered_map<std::string, std::vector<SceneObject*>> index;
    return index;
}
}  // namespace

// The reference points into the index: copy the list before making, renaming or destroying
// objects.
const std::vector<SceneObject*>& ObjectNames::Named(const std::string& name) {
    static const std::vector<SceneObject*> none;
    auto& index = Index();
    auto it = index.find(name);
    return it == index.end() ? none : it->second;
}

void ObjectNames::Add(const std::string& name, SceneObject* object) { Index()[name].push_back(object); }

// Needs the name the object was added under; an unknown pair is ignored.
void ObjectNames::Remove(const std::string& name, SceneObject* object) {
    auto& index = Index();
    auto it = index.find(name);
    if (it == index.end()) return;
    auto& objects = it->second;
    auto at = std::find(objects.begin(), objects.end(), object);
    // The last object takes the freed place, which avoids shifting but changes the order.
    if (at != objects.end()) {
        *at = objects.back();
        objects.pop_back();
    }
    // Names made up at run time (numbered effects) must not pile up.
    if (objects.empty()) index.erase(it);
}

}  // namespace engine
