#pragma once
// MonsterEvents: the hooks of one monster. Code connects listeners to each
// (the Events below); content binds actions to each in the monster's
// template, under "_events" (AuthoredHook.h), e.g.
//     "_events": {"OnHit": [{"action": "sound", "cue": "Hit", "when": true}]}
// Each may have neither. The monster raises them, and only it: first the
// listeners, in the order they connected, then the authored actions, with
// the monster's object as their owner and the condition "role" ("player" or
// "enemy": the monster's side when raised).
//   OnSummoned, OnDesummoned, OnDefeated
//   OnHit(bool)                    true: the hit was not blocked
//   OnDefence(bool)                the new defence state
//   OnSpecialAttackCharging(bool)  true when a special attack starts, false when its hit is performed
#include "platform/content/AuthoredHook.h"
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

    // What the template binds to each (read from content).
    struct Bindings {
        engine::AuthoredHook onSummoned, onDesummoned, onHit, onDefeated, onDefence, onSpecialAttackCharging;
    };
    const Bindings& Authored() const { return _authored; }
    // Where a monster's hooks stand, for reading their actions.
    static engine::HookSite Site(bool passesBool);

private:
    friend class ZanMonster;
    friend void RegisterMonsterEventsTypes();

    // `call` has the owner and role; the bool (if any) is set here.
    static void Raise(engine::Signal<>& signal, const engine::AuthoredHook& hook, const engine::HookCall& call);
    static void Raise(engine::Signal<bool>& signal, const engine::AuthoredHook& hook, engine::HookCall call, bool value);

    engine::Signal<> _onSummoned, _onDesummoned, _onDefeated;
    engine::Signal<bool> _onHit, _onDefence, _onSpecialAttackCharging;
    Bindings _authored;
};

// Registers MonsterEvents as the authored record of a monster's "_events".
void RegisterMonsterEventsTypes();
