#pragma once
// ParticleEffects: plays, stops and clears the particle emitters of an
// effect tree by name. A name is a path below this object ("Sparks/Hit") or
// the name of any object in the tree; it stands for every emitter on that
// object and below it. Unknown names are warned about once and do nothing.
#include <set>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace engine {

class ParticleEmitter;

class ParticleEffects : public Component {
public:
    // False when no emitter goes by that name.
    bool Play(const std::string& name);
    bool Stop(const std::string& name);
    bool Clear(const std::string& name);
    void PlayAll();
    void StopAll();
    void ClearAll();

    bool IsAlive(const std::string& name) const;
    bool IsAnyAlive() const;
    // The emitters a name stands for (inactive ones included), in tree order.
    std::vector<ParticleEmitter*> Emitters(const std::string& name) const;
    std::vector<ParticleEmitter*> AllEmitters() const;

private:
    std::vector<ParticleEmitter*> Named(const std::string& name, const char* action) const;
    mutable std::set<std::string> _warned;
};

}  // namespace engine
