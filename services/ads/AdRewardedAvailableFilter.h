#pragma once
// AdRewardedAvailableFilter: lets authored UI react to whether a rewarded ad
// is ready. Each time the component is enabled it raises `_onEnable` once
// with the readiness at that moment; it is not re-evaluated when an ad
// finishes loading later.
#include "platform/core/Component.h"
#include "platform/core/Event.h"

class AdRewardedAvailableFilter : public engine::Component {
public:
    // The authored event list: listeners taking the readiness.
    class AdAvailabilityEvent : public engine::Signal<bool> {};

    void Evaluate();
    // Where listeners are wired (authored data, tests).
    engine::Event<bool>& OnEnableEvent() { return _onEnable; }

protected:
    void OnEnable() override { Evaluate(); }

private:
    AdAvailabilityEvent _onEnable;
};
