/*
 * Parks an object far off and marks it hidden; unhiding clears only the mark, so a caller wanting
 * the old place must save it.
 */
#include "framework/utils/EngineExtensions.h"

namespace Halvorn::Utils {

engine::SceneObject& EngineExtensions::Hide(engine::SceneObject& object) {
    object.SetHiddenInListing(true);
    object.GetTransform().SetPosition({500, 500, 500});
    object.SetParent(nullptr, true);
    return object;
}

engine::SceneObject& EngineExtensions::Unhide(engine::SceneObject& object) {
    object.SetHiddenInListing(false);
    return object;
}

}  // namespace Halvorn::Utils
