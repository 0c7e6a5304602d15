#pragma once
// Registers the authored types of the UI (rect transforms, canvases, images,
// texts, buttons, toggles, sliders) for content. Registering again replaces
// the same entries.

namespace engine {
void RegisterUITypes();
}
