#pragma once
// AutoDestroy: for effect templates that clean up after themselves. Once
// every particle emitter on its object and below has finished (stopped
// emitting, no particle left) after at least one of them played, it destroys
// its object at the end of that frame. Without any emitter the object goes
// on its first late frame. A looping emitter never finishes: stop it, or do
// not put this component on it.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace engine {

class ParticleEmitter;

class AutoDestroy : public Component {
protected:
    void OnFirstFrame() override;
    void OnLateFrame() override;  // also catches emitters added after the first frame

private:
    void Check();
    std::vector<ScopedConnection> _finished;  // in the frame an emitter finishes, whatever the update order
    std::vector<Ref<ParticleEmitter>> _emitters;  // on its object and below, as of _emittersAt
    std::uint64_t _emittersAt = 0;                // the scene's revision then (SceneRevision)
};

}  // namespace engine
