/*
 * Turns a named, authored shake into impulses on every listed director. Enabled sources keep
 * themselves in a shared list, which Find searches by name.
 */
#include "platform/cameras/ImpulseSource.h"

#include <algorithm>

#include "platform/cameras/CameraDirector.h"
#include "platform/core/Log.h"

namespace engine {

namespace {
std::vector<ImpulseSource*>& Listed() {
    static std::vector<ImpulseSource*> sources;
    return sources;
}
}  // namespace

int ImpulseSource::GenerateImpulse(float strength) {
    // Written as a negated test so that NaN is refused too.
    if (!(strength > 0)) return 0;
    int taken = 0;
    for (CameraDirector* d : CameraDirector::All()) {
        CameraImpulse i = _shape;
        i.strength = _shape.strength * strength;
        // Stamped per director, because one may run on game time and another on real time.
        i.start = d->Now();
        d->AddImpulse(i);
        ++taken;
    }
    return taken;
}

const std::vector<ImpulseSource*>& ImpulseSource::All() { return Listed(); }

// When names repeat, the source enabled earliest among those listed wins.
ImpulseSource* ImpulseSource::Find(const std::string& sourceName) {
    for (ImpulseSource* s : Listed())
        if (s->SourceName() == sourceName) return s;
    return nullptr;
}

int ImpulseSource::Generate(const std::string& sourceName, float strength) {
    ImpulseSource* s = Find(sourceName);
    if (!s) {
        Log::Warning("No camera impulse source named \"" + sourceName + "\"");
        return 0;
    }
    return s->GenerateImpulse(strength);
}

void ImpulseSource::OnEnable() { Listed().push_back(this); }
void ImpulseSource::OnDisable() { std::erase(Listed(), this); }

}  // namespace engine
