#pragma once
// Registers the authored type of video (the VideoPlayer component) for
// content. Registering again replaces the same entry.

namespace engine {
void RegisterVideoTypes();
}
