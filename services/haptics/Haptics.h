#pragma once
// Haptics: the class-level access point of the fight code's haptic cues,
// Haptics::Service(). Each Haptics component makes a new HapticService when
// it is created; a later one replaces the earlier service (whose running
// patterns end with it). The service stays after the component is gone.
#include <memory>

#include "platform/core/Component.h"
#include "services/haptics/HapticService.h"

class Haptics : public engine::Component {
public:
    // Null until the first Haptics component has been created.
    static HapticService* Service() { return _service.get(); }

    // Writes the player's switch; a target for authored UI events.
    void SetHaptics(bool enabled);

protected:
    void OnCreate() override;

private:
    static inline std::unique_ptr<HapticService> _service;
};
