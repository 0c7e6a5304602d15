/*
 * Passes a component's sequences and named delayed calls to the current engine with the component
 * as their owner, and tells its object when the enabled flag changes.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneRevision.h"

namespace engine {

// The engine's lists hold raw pointers, so a component still registered must leave them here; the
// second check avoids asking for an engine when none exists.
Component::~Component() {
    SceneRevision::Bump();
    if (_registered && Engine::Exists()) Engine::Current().Unregister(*this);
}

Transform& Component::GetTransform() const { return _object->GetTransform(); }
const std::string& Component::Name() const { return _object->Name(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    SceneRevision::Bump();
    if (_object) _object->RefreshComponent(*this);
}

SequenceHandle Component::StartSequence(std::function<bool()> step) {
    return Engine::Current().StartSequence(*this, std::move(step));
}

void Component::StopAllSequences() { Engine::Current().StopSequences(*this); }

void Component::Invoke(const std::string& name, double delaySeconds, std::function<void()> fn) {
    Engine::Current().After(delaySeconds, std::move(fn), ClockKind::Game, this, name);
}

// A name cancels this component's calls under that name; null, as in CancelAllInvokes, cancels
// them whatever their name.
void Component::CancelInvoke(const std::string& name) { Engine::Current().CancelTimers(this, &name); }
void Component::CancelAllInvokes() { Engine::Current().CancelTimers(this, nullptr); }
bool Component::IsInvoking(const std::string& name) const { return Engine::Current().HasTimer(this, name); }

void Component::OnDestroyDo(std::function<void()> dispose) {
    // After teardown a late disposer runs at once instead of being stored.
    if (_tornDown) {
        dispose();
        return;
    }
    _disposers.push_back(std::move(dispose));
}

}  // namespace engine
