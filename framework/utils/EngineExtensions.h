#pragma once
#include "platform/core/SceneObject.h"

namespace Halvorn::Utils {

struct EngineExtensions {
    // The object's live T, or a newly added one.
    template <class T>
    static T& GetOrAddComponent(engine::SceneObject& object) {
        if (T* t = object.GetComponent<T>()) return *t;
        return object.AddComponent<T>();
    }
    // Hides the object from scene listings, moves it to (500, 500, 500) and
    // detaches it from its parent, keeping that world position.
    static engine::SceneObject& Hide(engine::SceneObject& object);
    // Clears the hide mark; position and parent stay.
    static engine::SceneObject& Unhide(engine::SceneObject& object);
};

}  // namespace Halvorn::Utils
