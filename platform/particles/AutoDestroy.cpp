/*
 * Destroys its object once the emitters below it are done. Check runs on each late frame and also
 * straight from an emitter's Finished event, so the order of updates does not matter.
 */
#include "platform/particles/AutoDestroy.h"

#include "platform/core/SceneObject.h"
#include "platform/particles/ParticleEmitter.h"

namespace engine {

void AutoDestroy::OnFirstFrame() {
    for (ParticleEmitter* e : GetComponentsInChildren<ParticleEmitter>(true))
        _finished.emplace_back(e->Finished().Add([this] { Check(); }));
}

void AutoDestroy::OnLateFrame() { Check(); }

void AutoDestroy::Check() {
    // Both paths can arrive in one frame, so a second call after Destroy stops here.
    if (Object().IsDestroyed() || IsDestroyed()) return;
    auto emitters = GetComponentsInChildren<ParticleEmitter>(true);
    // No emitters counts as having played.
    bool played = emitters.empty();
    for (ParticleEmitter* e : emitters) {
        if (e->IsAlive()) return;
        played = played || e->HasPlayed();
    }
    if (played) Destroy(&Object());
}

}  // namespace engine
