#pragma once
// PauseMenuOpener: put beside a Button (the HUD's pause button) to open the
// scene's pause menu when it is clicked; with no menu in the scene the click
// does nothing.
#include "platform/core/Component.h"
#include "platform/core/Event.h"

class PauseMenuOpener : public engine::Component {
protected:
    void OnCreate() override;

private:
    engine::ScopedConnection _click;
};
