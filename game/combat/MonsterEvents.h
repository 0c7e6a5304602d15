#pragma once
// MonsterEvents: hooks a designer (or another component) connects to one
// monster; each may have no listener. Raised by the monster only.
#include "platform/core/Event.h"

class MonsterEvents {
public:
    engine::Event<>& OnSummoned() { return _onSummoned; }
    engine::Event<>& OnDesummoned() { return _onDesummoned; }
    engine::Event<bool>& OnHit() { return _onHit; }  // true: the hit was not blocked
    engine::Event<>& OnDefeated() { return _onDefeated; }
    engine::Event<bool>& OnDefence() { return _onDefence; }  // the new defence state
    // true when a special attack starts, false when its hit is performed.
    engine::Event<bool>& OnSpecialAttackCharging() { return _onSpecialAttackCharging; }

private:
    friend class ZanMonster;
    engine::Signal<> _onSummoned, _onDesummoned, _onDefeated;
    engine::Signal<bool> _onHit, _onDefence, _onSpecialAttackCharging;
};
