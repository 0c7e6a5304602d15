#pragma once
// UISafeAreaScaler: on its first frame, fits its element between the top and
// the bottom of the screen's safe area (pinned to the parent's top edge). The
// fit is made once; later changes of the safe area are not followed.
#include "platform/core/Component.h"

class UISafeAreaScaler : public engine::Component {
public:
    // Makes the fit now. Throws std::logic_error "Script not attached to UI
    // element!" when the object has no rect transform.
    void Fit();

protected:
    void OnFirstFrame() override { Fit(); }
};
