#pragma once
// Registers the authored types of the camera rig (virtual cameras, target
// groups, impulse sources, the camera director) for content. Registering
// again replaces the same entries.

namespace engine {
void RegisterCameraTypes();
}
