/*
 * Destroys the listed models on creation and empties the list, which leaves the visibility calls
 * with nothing to act on.
 */
#include "debug/DebugModelToggler.h"

#include "debug/DebugTypes.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/SceneObject.h"

void DebugModelToggler::OnCreate() {
    for (auto& model : _debugModels)
        if (model) engine::Destroy(model.Get());
    _debugModels.clear();
}

bool DebugModelToggler::ModelsVisible() const {
    // The first entry stands for the whole list, and an empty reference there counts as hidden.
    return !_debugModels.empty() && _debugModels.front() && _debugModels.front()->ActiveSelf();
}

void DebugModelToggler::ShowModels(bool show) {
    for (auto& model : _debugModels)
        if (model) model->SetActive(show);
}

void RegisterDebugModelTogglerTypes() {
    engine::RegisterComponent<DebugModelToggler>("DebugModelToggler")
        .Field("_debugModels", &DebugModelToggler::_debugModels);
}
