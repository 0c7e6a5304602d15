#pragma once
// UIHapticPopulator: gives every button of a UI subtree a click cue.
//
// When injected (it is a SceneInjectable, like every scene component that
// takes services), it walks its own object and all of its descendants (the
// object first, then each child subtree depth-first in child order,
// inactive ones included) and adds to the click of each Button found a
// listener that plays a medium impact through the injected service. Buttons
// added to the subtree later get no cue. The listeners stay with their
// buttons and keep the service alive.
#include <memory>

#include "platform/core/Component.h"
#include "platform/di/SceneInjectable.h"
#include "services/haptics/HapticService.h"

class UIHapticPopulator : public engine::Component, public engine::Injectable<UIHapticPopulator> {
public:
    void Construct(std::shared_ptr<HapticService> hapticService);
};
