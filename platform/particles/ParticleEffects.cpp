/*
 * Resolves a name to the emitters at and below one object, then applies an action to each of them.
 * Play, Stop and Clear go through Named, which adds the warning to the plain lookup in Emitters.
 * The lists are collected anew on each call, so emitters added or removed later are taken into
 * account.
 */
#include "platform/particles/ParticleEffects.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/particles/ParticleEmitter.h"

namespace engine {

namespace {

// Searches depth first, parent before children, so with duplicate names the first in tree order
// wins.
SceneObject* FindByName(SceneObject& o, const std::string& name) {
    if (o.Name() == name) return &o;
    for (const auto& child : o.Children())
        if (SceneObject* found = FindByName(*child, name)) return found;
    return nullptr;
}

}  // namespace

std::vector<ParticleEmitter*> ParticleEffects::Emitters(const std::string& name) const {
    SceneObject* target = Object().Find(name);
    // A path match is preferred; the search at any depth, which includes this object itself, is
    // only the fallback.
    if (!target) target = FindByName(Object(), name);
    if (!target) return {};
    return target->GetComponentsInChildren<ParticleEmitter>(true);
}

std::vector<ParticleEmitter*> ParticleEffects::AllEmitters() const {
    return GetComponentsInChildren<ParticleEmitter>(true);
}

std::vector<ParticleEmitter*> ParticleEffects::Named(const std::string& name, const char* action) const {
    auto list = Emitters(name);
    // insert reports true only for a new name, so a name that failed to play does not warn again
    // when it is stopped.
    if (list.empty() && _warned.insert(name).second)
        Log::Warning("ParticleEffects on '" + Object().Name() + "': no emitter '" + name + "' to " + action,
                     &Object());
    return list;
}

bool ParticleEffects::Play(const std::string& name) {
    auto list = Named(name, "play");
    for (ParticleEmitter* e : list) e->Play();
    return !list.empty();
}

bool ParticleEffects::Stop(const std::string& name) {
    auto list = Named(name, "stop");
    for (ParticleEmitter* e : list) e->Stop();
    return !list.empty();
}

bool ParticleEffects::Clear(const std::string& name) {
    auto list = Named(name, "clear");
    for (ParticleEmitter* e : list) e->Clear();
    return !list.empty();
}

void ParticleEffects::PlayAll() {
    for (ParticleEmitter* e : AllEmitters()) e->Play();
}

void ParticleEffects::StopAll() {
    for (ParticleEmitter* e : AllEmitters()) e->Stop();
}

void ParticleEffects::ClearAll() {
    for (ParticleEmitter* e : AllEmitters()) e->Clear();
}

// Uses Emitters rather than Named, so asking about an unknown name gives false without a warning.
bool ParticleEffects::IsAlive(const std::string& name) const {
    for (ParticleEmitter* e : Emitters(name))
        if (e->IsAlive()) return true;
    return false;
}

bool ParticleEffects::IsAnyAlive() const {
    for (ParticleEmitter* e : AllEmitters())
        if (e->IsAlive()) return true;
    return false;
}

}  // namespace engine
