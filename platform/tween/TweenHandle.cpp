/*
 * Forwards each call on a handle to the tween node behind its weak pointer. Live decides first
 * whether that node may still be used; if not, setters just return the handle and queries answer
 * zero or false. The node itself refuses delay and loop changes once it is locked, by its first
 * step or by a sequence, and a refusal becomes a logged warning, so a call chain carries on either
 * way.
 */
#include "platform/tween/TweenHandle.h"

#include <limits>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/PropertyTweener.h"

namespace engine {

namespace {
void Refused(const TweenNode& n, const char* what) {
    Log::Warning(std::string("Tween: ") + what + " ignored on a " + n.Describe() +
                 " that has already started or sits in a sequence");
}
}  // namespace

std::shared_ptr<TweenNode> TweenHandle::Live() const {
    auto n = _node.lock();
    // The target is checked as well because a node learns of its target's death only when it is
    // next stepped or killed. The returned shared pointer keeps the node alive for the caller's
    // whole operation.
    return n && !n->Killed() && !n->TargetGone() ? n : nullptr;
}

TweenHandle& TweenHandle::SetEase(Ease ease, float overshoot) {
    // The node takes a new ease at any time, so a change in mid-run shows at the next step,
    // possibly as a jump in the value.
    if (auto n = Live()) n->SetEase(ease, overshoot);
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    // Only a live node that answers false leads to a warning; an ended tween is passed over
    // silently.
    if (auto n = Live(); n && !n->SetDelay(seconds)) Refused(*n, "SetDelay");
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    if (auto n = Live(); n && !n->SetLoops(loops, type)) Refused(*n, "SetLoops");
    return *this;
}

TweenHandle& TweenHandle::SetRelative(bool relative) {
    if (auto n = Live()) {
        // A sequence runs on the same node base but is no PropertyTweener, so the cast yields null
        // for it.
        auto* p = dynamic_cast<PropertyTweener*>(n.get());
        if (!p) Log::Warning("Tween: SetRelative only applies to single tweens, not to a " + n->Describe());
        else if (!p->SetRelative(relative)) Refused(*n, "SetRelative");
    }
    return *this;
}

TweenHandle& TweenHandle::From() {
    if (auto n = Live()) {
        auto* p = dynamic_cast<PropertyTweener*>(n.get());
        if (!p) Log::Warning("Tween: From only applies to single tweens, not to a " + n->Describe());
        else if (!p->FromEnd()) Refused(*n, "From");
    }
    return *this;
}

void TweenHandle::SetFromValue(TweenValueKind kind, TweenValue value) {
    auto n = Live();
    if (!n) return;
    auto* p = dynamic_cast<PropertyTweener*>(n.get());
    if (!p) {
        Log::Warning("Tween: From only applies to single tweens, not to a " + n->Describe());
    } else if (ComponentCount(kind) != ComponentCount(p->Kind())) {
        // Component counts are compared, not kinds, so another kind with the same count still
        // reaches FromValue, which receives the kind too.
        Log::Warning("Tween: From value of the wrong type ignored on a " + n->Describe());
    } else if (!p->FromValue(kind, value)) {
        Refused(*n, "From");
    }
}

TweenHandle& TweenHandle::From(float value) { SetFromValue(TweenValueKind::Float, TweenValue::Of(value)); return *this; }
TweenHandle& TweenHandle::From(int value) { SetFromValue(TweenValueKind::Int, TweenValue::Of(value)); return *this; }
TweenHandle& TweenHandle::From(Vec2 value) { SetFromValue(TweenValueKind::Vec2, TweenValue::Of(value)); return *this; }
TweenHandle& TweenHandle::From(Vec3 value) { SetFromValue(TweenValueKind::Vec3, TweenValue::Of(value)); return *this; }
TweenHandle& TweenHandle::From(Color value) { SetFromValue(TweenValueKind::Color, TweenValue::Of(value)); return *this; }

TweenHandle& TweenHandle::SetUpdate(bool realTime) { return SetUpdate(realTime ? ClockKind::Real : ClockKind::Game); }

TweenHandle& TweenHandle::SetUpdate(ClockKind clock) {
    if (auto n = Live()) n->SetClock(clock);
    return *this;
}

TweenHandle& TweenHandle::SetTarget(const SceneObject& target) {
    // The address serves only as a key for KillTarget to compare; the life token tells when the
    // target is gone. A new target replaces the former one, whose death then no longer ends the
    // tween.
    if (auto n = Live()) n->SetTarget(&target, target.LifeTokenOf());
    return *this;
}

TweenHandle& TweenHandle::SetTarget(const Component& target) {
    if (auto n = Live()) n->SetTarget(&target, target.LifeTokenOf());
    return *this;
}

TweenHandle& TweenHandle::OnStart(std::function<void()> fn) {
    // GoTo fires this slot once, on the first step past the delay; a callback set after that is
    // stored but not reached by later steps.
    if (auto n = Live()) n->onStart = std::move(fn);
    return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> fn) {
    if (auto n = Live()) n->onUpdate = std::move(fn);
    return *this;
}

TweenHandle& TweenHandle::OnStepComplete(std::function<void()> fn) {
    if (auto n = Live()) n->onStepComplete = std::move(fn);
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
    if (auto n = Live()) n->onComplete = std::move(fn);
    return *this;
}

TweenHandle& TweenHandle::OnKill(std::function<void()> fn) {
    if (auto n = Live()) n->onKill = std::move(fn);
    return *this;
}

void TweenHandle::Kill(bool complete) {
    // With complete set, the jump to the end and its callbacks run inside this call, before it
    // returns.
    if (auto n = Live()) n->Kill(complete);
}

void TweenHandle::Pause() {
    if (auto n = Live()) n->SetPaused(true);
}

void TweenHandle::Play() {
    if (auto n = Live()) n->SetPaused(false);
}

bool TweenHandle::IsActive() const { return Live() != nullptr; }

bool TweenHandle::IsPlaying() const {
    auto n = Live();
    return n && !n->Paused();
}

float TweenHandle::Elapsed(bool includeLoops) const {
    auto n = Live();
    return n ? static_cast<float>(n->Elapsed(includeLoops)) : 0.0f;
}

float TweenHandle::Duration(bool includeLoops) const {
    auto n = Live();
    if (!n) return 0;
    if (!includeLoops) return static_cast<float>(n->LoopDuration());
    if (n->IsEndless()) return std::numeric_limits<float>::infinity();
    // The full duration includes the delay, so it is taken off again: 3 passes of 2 s after a 0.5
    // s delay give 6.5 - 0.5 = 6 s.
    return static_cast<float>(n->FullDuration() - n->Delay());
}

float TweenHandle::Delay() const {
    auto n = Live();
    return n ? static_cast<float>(n->Delay()) : 0.0f;
}

int TweenHandle::CompletedLoops() const {
    auto n = Live();
    return n ? n->CompletedLoops() : 0;
}

}  // namespace engine
