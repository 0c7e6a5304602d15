/*
 * Maps each object name to the first object that claimed it, for the whole process, and OnCreate
 * destroys a later claimant.
 */
#include "framework/lite/OnlyOneInstanceOfThisObject.h"

#include "framework/lite/LiteTypes.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/SceneObject.h"

namespace Halvorn::Lite::AntiPattern {

// A function-local static is built on first use, so it does not depend on initialisation order
// between files.
std::map<std::string, engine::Ref<engine::SceneObject>>& OnlyOneInstanceOfThisObject::SavedInstances() {
    static std::map<std::string, engine::Ref<engine::SceneObject>> saved;
    return saved;
}

void OnlyOneInstanceOfThisObject::ForgetAll() { SavedInstances().clear(); }

void OnlyOneInstanceOfThisObject::OnCreate() {
    auto& saved = SavedInstances();
    // Looks at the name alone, not at whether the saved ref still has an object.
    if (saved.count(Object().Name())) {
        engine::Destroy(&Object());
        return;
    }
    saved.emplace(Object().Name(), &Object());
}

}  // namespace Halvorn::Lite::AntiPattern

namespace Halvorn::Lite {

void RegisterOnlyOneInstanceOfThisObjectTypes() {
    engine::RegisterComponent<Halvorn::Lite::AntiPattern::OnlyOneInstanceOfThisObject>("OnlyOneInstanceOfThisObject");
}

}  // namespace Halvorn::Lite
