#pragma once
// Registers the authored types of particles (the emitter and its curves,
// bursts and shapes) for content. Registering again replaces the same
// entries.

namespace engine {
void RegisterParticleTypes();
}
