#pragma once
// TutorialInstaller: part of the game scene's composition. On creation it
// connects the first-run tutorial (Ftue) to combat, the screens and the ad
// manager. The tutorial itself lives for the engine and outlives the scene.
#include "platform/core/Component.h"

class TutorialInstaller : public engine::Component {
protected:
    void OnCreate() override;
};
