/*
 * Destroys its object once no emitter found below it is alive and one has played, or when there
 * are none; Finished signals and the late frame both trigger the check.
 */
#include "platform/particles/AutoDestroy.h"

#include "platform/core/SceneObject.h"
#include "platform/core/SceneRevision.h"
#include "platform/particles/ParticleEmitter.h"

namespace engine {

void AutoDestroy::OnFirstFrame() {
    for (ParticleEmitter* e : GetComponentsInChildren<ParticleEmitter>(true))
        _finished.emplace_back(e->Finished().Add([this] { Check(); }));
}

void AutoDestroy::OnLateFrame() { Check(); }

void AutoDestroy::Check() {
    // A signal can arrive after destruction was requested.
    if (Object().IsDestroyed() || IsDestroyed()) return;
    // The emitters below are looked for again only after the scene changed.
    if (_emittersAt != SceneRevision::Current()) {
        _emitters.clear();
        for (ParticleEmitter* e : GetComponentsInChildren<ParticleEmitter>(true)) _emitters.emplace_back(e);
        _emittersAt = SceneRevision::Current();
    }
    bool played = _emitters.empty();
    for (const Ref<ParticleEmitter>& ref : _emitters) {
        ParticleEmitter* e = ref.Get();
        if (!e) continue;
        if (e->IsAlive()) return;
        played = played || e->HasPlayed();
    }
    // Emitters that have not played yet leave this false, so an effect waiting to start is kept.
    if (played) Destroy(&Object());
}

}  // namespace engine
