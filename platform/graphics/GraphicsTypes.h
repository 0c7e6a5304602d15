#pragma once
// Registers the authored types of drawing (shapes, sprites, cameras and
// their records) for content. Registering again replaces the same entries.

namespace engine {
void RegisterGraphicsTypes();
}
