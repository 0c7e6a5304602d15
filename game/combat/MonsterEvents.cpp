/*
 * Raises a monster's hooks, code listeners first and authored actions second, and registers how
 * content fills those actions. Site describes a hook while content is read, so it has to agree
 * with what Raise supplies later.
 */
#include "game/combat/MonsterEvents.h"

#include "platform/content/HookActions.h"

engine::HookSite MonsterEvents::Site(bool passesBool) {
    engine::HookSite site;
    site.passesBool = passesBool;
    site.conditions = {{"role", {"player", "enemy"}}};
    return site;
}

void MonsterEvents::Raise(engine::Signal<>& signal, const engine::AuthoredHook& hook, const engine::HookCall& call) {
    signal();
    hook.Run(call);
}

void MonsterEvents::Raise(engine::Signal<bool>& signal, const engine::AuthoredHook& hook, engine::HookCall call,
                          bool value) {
    // Listeners get the bool as an argument, authored actions through the call, which is this
    // method's own copy.
    signal(value);
    call.value = value;
    hook.Run(call);
}

void RegisterMonsterEventsTypes() {
    using Bindings = MonsterEvents::Bindings;
    // Makes the reader for one binding; the flag must be true exactly for the hooks whose signal
    // carries a bool.
    auto hook = [](engine::AuthoredHook Bindings::*member, bool passesBool) {
        return [member, passesBool](MonsterEvents& e, const engine::ContentJson& j, engine::ReadContext& ctx) {
            e._authored.*member = engine::HookActions::Read(j, ctx, MonsterEvents::Site(passesBool));
        };
    };
    engine::RegisterRecord<MonsterEvents>("MonsterEvents")
        .Custom("OnSummoned", hook(&Bindings::onSummoned, false))
        .Custom("OnDesummoned", hook(&Bindings::onDesummoned, false))
        .Custom("OnHit", hook(&Bindings::onHit, true))
        .Custom("OnDefeated", hook(&Bindings::onDefeated, false))
        .Custom("OnDefence", hook(&Bindings::onDefence, true))
        .Custom("OnSpecialAttackCharging", hook(&Bindings::onSpecialAttackCharging, true));
}
