#pragma once
// LoadScene: scene operations for authored controls to call, by build index.
// An index outside the build list is logged and ignored.
#include "platform/core/Component.h"

namespace Halvorn::Lite {

class LoadScene : public engine::Component {
public:
    void LoadSceneAdditive(int scene);
    void LoadSceneNormal(int scene);
    // Unloads at the end of the frame; a scene that is not loaded is ignored.
    void UnloadScene(int scene);
};

}  // namespace Halvorn::Lite
