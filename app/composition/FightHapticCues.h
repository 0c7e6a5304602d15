#pragma once
// FightHapticCues: turns the fight's haptic moments into cues of the fight's
// haptic service (Haptics::Service()): the summon, the enemy's death, a light
// impact on every attack tap and on both edges of defend, and the player's
// special attack. Lives in the game scene; connected while it exists.
#include "platform/core/Component.h"
#include "platform/core/Event.h"

class FightHapticCues : public engine::Component {
protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::ScopedConnection _cues;
};
