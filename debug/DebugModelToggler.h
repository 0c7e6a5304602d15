#pragma once
// DebugModelToggler: authored debug-only models (markers, helpers) that a
// running build must never show: they are destroyed when the component is
// created. ShowModels and ToggleModels act on whatever of them is left
// (nothing, once created), so they are safe to call from tools.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class DebugModelToggler : public engine::Component {
public:
    // Whether the first debug model is active; false with none left.
    bool ModelsVisible() const;
    void ShowModels(bool show);
    void ToggleModels() { ShowModels(!ModelsVisible()); }

    std::vector<engine::Ref<engine::SceneObject>> _debugModels;  // authored

protected:
    void OnCreate() override;
};
