#pragma once
// GameSceneLoader: the loader scene's one component. On its first frame it
// loads the game scene (build index `_sceneIndex`) in the background, in
// place of the loader scene.
#include "platform/core/Component.h"

class GameSceneLoader : public engine::Component {
public:
    int _sceneIndex = 1;  // authored

protected:
    void OnFirstFrame() override;

private:
    bool _started = false;
};
